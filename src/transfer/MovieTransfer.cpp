/*
 * The movie side of the transfer: push queues each announced object under the lock, and doWork
 * takes one per call and either offers a movie to the window or reports the object dropped, so
 * objects are reported in the order they were announced. saveMovie runs on the saver thread once
 * the photographer accepts. It names the file, streams the object from the selected camera through
 * a SafeFileWriter, and reports progress, completion or failure back to ObjectCopy through queued
 * calls. RequestInterruption sets the flag the stream polls; interruptAtClose also marks the
 * close, which stops a later save from starting.
 */
#include "MovieTransfer.h"

#include "ObjectCopy.h"
#include "ObjectNaming.h"
#include "ObjectStream.h"
#include "SafeFileWriter.h"
#include "TransferAccount.h"
#include "camera/DeviceAdapter.h"
#include "core/ApplicationData.h"

#include <QMetaObject>

namespace kavrotether {

void ObjectAdd::push(quint32 handle, quint32 format, quint64 size)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_items.push_back({handle, format, size});
}

bool ObjectAdd::popData(quint32 &handle, quint32 &format, quint64 &size)
{
    std::lock_guard<std::mutex> g(m_lock);
    // An empty queue returns false and leaves the outputs untouched, so a caller can drain it in a
    // loop, as the close does.
    if (m_items.empty())
        return false;
    const Item item = m_items.front();
    m_items.pop_front();
    handle = item.handle;
    format = item.format;
    size = item.size;
    return true;
}

void ObjectAdd::RequestInterruption()
{
    std::lock_guard<std::mutex> g(m_lock);
    m_interrupted = true;
}

void ObjectAdd::interruptAtClose()
{
    std::lock_guard<std::mutex> g(m_lock);
    m_interrupted = true;
    m_closed = true;
}

bool ObjectAdd::closedMeanwhile() const
{
    std::lock_guard<std::mutex> g(m_lock);
    return m_closed;
}

bool ObjectAdd::interrupted() const
{
    std::lock_guard<std::mutex> g(m_lock);
    return m_interrupted;
}

void ObjectAdd::doWork()
{
    quint32 handle = 0;
    quint32 format = 0;
    quint64 size = 0;
    if (!popData(handle, format, size))
        return;
    DeviceAdapter *adapter = ApplicationData::getDeviceAdapter();
    // With no adapter the target is unknown, so even a movie is reported as dropped.
    const int target = adapter ? adapter->fileTarget() : Utilities::FLTG_Unknown;
    const bool movie = format == naming::FormatMov || format == naming::FormatMp4;
    // Movies are offered only when the computer takes them. Every other case reaches
    // objectAddDroppedNotify, so the window counts each announced object off.
    if (movie && (target == Utilities::FLTG_PcAndCamera || target == Utilities::FLTG_PcOnly)) {
        // Handle and size travel with the offer: a second movie announced
        // before the window took the first cannot overwrite them.
        QMetaObject::invokeMethod(&m_copy, "offerMovieValue", Qt::QueuedConnection, Q_ARG(uint, handle),
                                  Q_ARG(qulonglong, size));
        return;
    }
    QMetaObject::invokeMethod(&m_copy, "objectAddDroppedNotify", Qt::QueuedConnection, Q_ARG(uint, handle));
}

void ObjectAdd::saveMovie(quint32 handle)
{
    {
        std::lock_guard<std::mutex> g(m_lock);
        if (m_closed)
            return;
        // Clears a stop left over from an earlier movie, so the newly accepted one streams. A
        // close has already set m_closed and returned above.
        m_interrupted = false;
    }
    // A movie's failure ends in its dialog, which then stops waiting.
    QString path;
    // `path` stays empty until the file is named, so an early failure is logged without a name.
    // Every failure also queues OAS_Movie_Failed, which ends the dialog.
    TransferAccount account([this, &path](const QString &, const QString &reason, ObjectCopy::TransferFailure) {
        m_copy.logFailure(QString(), path, reason);
        QMetaObject::invokeMethod(&m_copy, "setObjectAddStateValue", Qt::QueuedConnection,
                                  Q_ARG(int, ObjectCopy::OAS_Movie_Failed));
    });
    DeviceAdapter *adapter = ApplicationData::getDeviceAdapter();
    uint format = 0;
    quint64 size = 0;
    account.step(QStringLiteral("the camera did not tell the movie's format"));
    if (!adapter || adapter->adp_KVR_func_api_Get_Object_FormatType(handle, &format) != Utilities::Ternary_True)
        return;
    runningNumber::PersistAtEnd persist;
    NamedFile file;
    account.step(QStringLiteral("no folder or name for a movie"), ObjectCopy::TF_Folder);
    if (!nameObject(format, int(handle), false, QString(), file, false))
        return;
    path = file.filePath;
    SafeFileWriter writer(file.filePath);
    account.step(QStringLiteral("the camera did not tell the movie's size"));
    if (adapter->adp_KVR_func_api_Get_Object_DataSize(handle, &size) != Utilities::Ternary_True)
        return;
    // The size is asked before the file is opened, so a camera that gives no size leaves no file
    // behind.
    if (!writer.open())
        return account.fail(writer.errorString(), ObjectCopy::writeFailure(writer));
    const QString uuid = adapter->camera_list_get_selected_camera_uuid();
    ChunkBuffer buffer;
    const StreamOutcome outcome = streamObject(
        {adapter, uuid, handle, size, true}, writer, buffer, [this] { return interrupted(); },
        [this, size](quint64 offset) {
            // The window's stop, or the close, may come while a chunk is
            // read: that chunk is the last, and the partial file goes.
            if (interrupted() || m_copy.objectAddState() == ObjectCopy::OAS_Movie_Stop)
                return false;
            // The end is reported once the file is in place.
            if (offset < size)
                QMetaObject::invokeMethod(&m_copy, "setObjectAddOffsetSizeValue", Qt::QueuedConnection,
                                          Q_ARG(ulong, ulong(offset)));
            return true;
        });
    // The stream ends as Interrupted when the flag or the window's stop is seen. Closing the
    // account first keeps this from counting as a copy failure.
    if (outcome == StreamOutcome::Interrupted) {
        // Stopped by the photographer: no failure of the copy, and the
        // dialog ends where the stop came from. The close names it.
        writer.abort();
        account.close();
        // Only a close announces the cut-short movie, as TF_CutShort. A stop the photographer made
        // is left silent.
        if (closedMeanwhile()) {
            const QString reason = QStringLiteral("the program closed while the movie was copied");
            emit m_copy.objectTransferFailed(file.cameraName, reason, m_copy.logFailure(QString(), path, reason),
                                             ObjectCopy::TF_CutShort, true, true);
        }
        return;
    }
    // A stream that completes can still fail to commit. It then falls through to the writer's own
    // error and cause, as the stream did not fail to read.
    if (outcome != StreamOutcome::Done || !commitNamed(writer, file)) {
        writer.abort();
        if (outcome == StreamOutcome::ReadFailed)
            return account.fail(QStringLiteral("the camera did not deliver the movie"), ObjectCopy::TF_CameraRead);
        return account.fail(writer.errorString(), ObjectCopy::writeFailure(writer));
    }
    account.close();
    // movieSavedValue marks the movie saved, so the progress shows 1.0 even for a zero-byte movie
    // that never reported an offset.
    QMetaObject::invokeMethod(&m_copy, "movieSavedValue", Qt::QueuedConnection, Q_ARG(qulonglong, size));
}

} // namespace kavrotether
