#pragma once

namespace components {

// What the program that made this library's components was started with, as far as they must follow it. An
// automation host hands its components no options: they read the command line of the process they run in.
class HostOptions {
public:
    // The course runs on the network student records (-lan, found anywhere in the command line as the
    // course host finds its options): the learners' files are those of the lab's shared folder.
    static bool LanRecords();
};

} // namespace components
