/*
 * Runs the ffmpeg program to make a small test movie from generated picture and sound sources, so
 * no movie file has to be kept with the tests. The caller gets the path, or an empty result when
 * there is no movie to use.
 */
#include "TestMovie.h"

#include <QProcess>
#include <QStandardPaths>
#include <string>

std::optional<std::filesystem::path> TestMovie::Make(const std::filesystem::path& folder, double seconds) {
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (ffmpeg.isEmpty())
        return std::nullopt;
    // The length in whole milliseconds goes into the name, so 1.0 gives movie-1000.mov and movies
    // of different lengths can share a folder.
    const std::filesystem::path movie =
        folder / ("movie-" + std::to_string(static_cast<int>(seconds * 1000)) + ".mov");
    const QString duration = QString::number(seconds);
    // -y overwrites an earlier file instead of asking. The 160x120 picture is 4:3, a shape the
    // painting test relies on.
    const QStringList arguments{"-loglevel",
                                "error",
                                "-y",
                                "-f",
                                "lavfi",
                                "-i",
                                "testsrc=size=160x120:rate=25:duration=" + duration,
                                "-f",
                                "lavfi",
                                "-i",
                                "sine=frequency=440:duration=" + duration,
                                "-c:v",
                                "mjpeg",
                                "-q:v",
                                "3",
                                "-pix_fmt",
                                "yuvj420p",
                                "-c:a",
                                "pcm_s16le",
                                "-shortest",
                                QString::fromStdString(movie.string())};
    // execute() blocks until ffmpeg ends and returns a negative value if it cannot start or
    // crashes, so those cases also give an empty result.
    if (QProcess::execute(ffmpeg, arguments) != 0)
        return std::nullopt;
    return movie;
}
