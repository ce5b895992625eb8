#pragma once

#include <QString>

#include <utility>

namespace kavrotether {

// A picture a close leaves unsaved: its camera's UUID (an empty one for the
// selected camera), its object handle (0 for a file the camera never
// announced) and its file name on the camera where the program has it or
// the camera told it at the close, empty otherwise. The photographer finds
// it on the card by that name; the handle tells it apart from the others.
struct PictureAtClose
{
    PictureAtClose(QString cameraUuid, quint32 objectHandle, QString fileName = QString())
        : uuid(std::move(cameraUuid)), handle(objectHandle), file(std::move(fileName))
    {}
    bool operator==(const PictureAtClose &other) const { return handle == other.handle && uuid == other.uuid; }

    QString uuid;
    quint32 handle;
    QString file;
};

// "<camera> (file <name>)"; without a name, "<camera> (object <handle>,
// file name unknown)".
inline QString pictureNamedAtClose(const QString &camera, quint32 handle, const QString &file)
{
    return file.isEmpty() ? QStringLiteral("%1 (object %2, file name unknown)").arg(camera).arg(handle)
                          : QStringLiteral("%1 (file %2)").arg(camera, file);
}

} // namespace kavrotether
