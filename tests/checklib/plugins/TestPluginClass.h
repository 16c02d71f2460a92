#pragma once

// The class that the self-registering test component registers.
#define TEST_PLUGIN_CLASS_ID "{0C0FFEE0-1111-2222-3333-444455556666}"

// How a test component shows its entry points to the loader.
#if defined(_WIN32)
#define TEST_PLUGIN_EXPORT extern "C" __declspec(dllexport)
#else
#define TEST_PLUGIN_EXPORT extern "C" __attribute__((visibility("default")))
#endif
