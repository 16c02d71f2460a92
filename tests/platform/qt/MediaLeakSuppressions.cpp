// The media stack keeps some memory until the process ends, which the leak checker of sanitizer builds would
// report: Qt 6.4 never frees the backing store of a video window that draws without a GPU, and GStreamer,
// glib and PulseAudio keep their one-time set-up. Only these are suppressed, and only in the video tests.
// Their allocations come through libraries without frame pointers, so the checker needs the slow, full
// unwinding to see who made them.

#if defined(__SANITIZE_ADDRESS__)

extern "C" const char* __asan_default_options() {
    return "fast_unwind_on_malloc=0";
}

extern "C" const char* __lsan_default_suppressions() {
    return "leak:QVideoWindow\n"
           "leak:libglib-2.0.so\n"
           "leak:libgobject-2.0.so\n"
           "leak:libgstreamer-1.0.so\n"
           "leak:libpulse.so\n";
}

#endif
