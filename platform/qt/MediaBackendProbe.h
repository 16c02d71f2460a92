#pragma once

// Checklist:
// - Available: whether a Qt Multimedia backend can be loaded, found without creating any multimedia object

namespace platform::qt {

// Whether Qt Multimedia has a backend to play movies with. Qt 6.4 ends the program the moment a multimedia
// object is created without one, so this looks at the backend plugins themselves, as Qt would choose one:
// the backend named by QT_MEDIA_BACKEND, or else any that is installed.
class MediaBackendProbe {
public:
    static bool Available();
};

} // namespace platform::qt
