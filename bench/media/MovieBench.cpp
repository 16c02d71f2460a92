// Plays a movie through the video control's model as the desktop backends do (a tick every 10 ms takes the
// frame due), its sound into a device that takes it at the real rate, and reports the processor time per
// second of movie and the peak memory; then the same of `ffplay -nodisp` (SDL's dummy sound device) and of
// `ffmpeg -re -f null` on the same file, and the ratios.
//   media_bench MOVIE
#include "../../tests/platform/media/CountingSoundOutput.h"
#include "platform/media/VideoPlayback.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

double Seconds(const timeval& time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

double ProcessorSeconds(const rusage& usage) {
    return Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
}

struct Figures {
    double wall = 0;
    double processor = 0;
    long peakKilobytes = 0;
};

Figures PlayHere(const char* movie) {
    CountingSoundOutputDevice sound;
    platform::media::VideoPlayback playback(sound);
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    const auto start = std::chrono::steady_clock::now();
    playback.OpenMovie(movie, 0);
    playback.PlayMovie(0, playback.MovieLength());
    while (!playback.Tick().MovieDone)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    Figures figures;
    figures.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    figures.processor = ProcessorSeconds(after) - ProcessorSeconds(before);
    figures.peakKilobytes = after.ru_maxrss;
    return figures;
}

// Another program's run, measured as it ends.
Figures Run(const std::vector<const char*>& arguments) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::vector<char*> argv;
        for (const char* argument : arguments)
            argv.push_back(const_cast<char*>(argument));
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    Figures figures;
    figures.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    figures.processor = ProcessorSeconds(usage);
    figures.peakKilobytes = usage.ru_maxrss;
    return figures;
}

void Print(const char* who, const Figures& figures) {
    std::printf("%-18s %6.2f s wall  %6.3f s CPU  %6.2f %% of one core  peak %6ld KiB\n", who, figures.wall,
                figures.processor, 100.0 * figures.processor / figures.wall, figures.peakKilobytes);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s MOVIE\n", argv[0]);
        return 2;
    }
    const Figures ours = PlayHere(argv[1]);
    const Figures theirs = Run({"ffplay", "-nodisp", "-autoexit", "-loglevel", "quiet", argv[1]});
    // ffplay without a display decodes only the sound; this decodes both at the movie's pace, converting
    // nothing.
    const Figures decoding = Run({"ffmpeg", "-loglevel", "quiet", "-re", "-i", argv[1], "-f", "null", "-"});
    Print("media engine", ours);
    Print("ffplay -nodisp", theirs);
    Print("ffmpeg -re -f null", decoding);
    std::printf("CPU per second, engine / ffplay: %.2f; peak memory, engine / ffplay: %.2f\n",
                (ours.processor / ours.wall) / (theirs.processor / theirs.wall),
                static_cast<double>(ours.peakKilobytes) / static_cast<double>(theirs.peakKilobytes));
    std::printf("CPU per second, engine / ffmpeg -re: %.2f\n",
                (ours.processor / ours.wall) / (decoding.processor / decoding.wall));
    return 0;
}
