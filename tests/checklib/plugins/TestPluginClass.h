#pragma once

// The class that the self-registering test component registers.
#define TEST_PLUGIN_CLASS_ID "{0C0FFEE0-1111-2222-3333-444455556666}"
