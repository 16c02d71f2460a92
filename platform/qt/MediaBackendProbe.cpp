// Checklist:
// - Available: whether a Qt Multimedia backend can be loaded, found without creating any multimedia object

#include "platform/qt/MediaBackendProbe.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>
#include <QStringList>

namespace platform::qt {

namespace {

constexpr auto kPluginInterface = "org.qt-project.Qt.QPlatformMediaPlugin";

// The keys of every multimedia backend plugin on Qt's plugin paths, read from the plugins' metadata without
// loading them.
QStringList InstalledBackends() {
    QStringList backends;
    const QStringList paths = QCoreApplication::libraryPaths();
    for (const QString& path : paths) {
        const QDir folder(path + QStringLiteral("/multimedia"));
        const QStringList files = folder.entryList(QDir::Files);
        for (const QString& file : files) {
            const QJsonObject metaData = QPluginLoader(folder.absoluteFilePath(file)).metaData();
            if (metaData.value(QStringLiteral("IID")).toString() != QLatin1String(kPluginInterface))
                continue;
            const QJsonArray keys =
                metaData.value(QStringLiteral("MetaData")).toObject().value(QStringLiteral("Keys")).toArray();
            for (const QJsonValue& key : keys)
                backends.append(key.toString());
        }
    }
    return backends;
}

} // namespace

bool MediaBackendProbe::Available() {
    static const bool available = [] {
        const QStringList backends = InstalledBackends();
        const QString requested = qEnvironmentVariable("QT_MEDIA_BACKEND");
        return requested.isEmpty() ? !backends.isEmpty() : backends.contains(requested);
    }();
    return available;
}

} // namespace platform::qt
