#pragma once

#include <QString>

#include <mutex>

namespace kavrotether {

class ObjectCopy;
class TransferAccount;

// Saves the stills a camera asks the computer to take, on the calling
// (camera-event) thread: JPEG, RAW, HLG and HEIF, the files of one shot
// sharing one number, the file the preview should show published. Each
// save ends the picture's account: saved, left to the camera, or named.
class ObjectReqTransfer
{
public:
    explicit ObjectReqTransfer(ObjectCopy &copy) : m_copy(copy) {}

    void saveObject(uint handle, uint format, quint64 size, uint associationType, const QString &uuid,
                    TransferAccount &account);
    void saveRAW(uint handle, uint format, quint64 size, uint associationType, const QString &uuid,
                 TransferAccount &account);
    void saveHLG(uint handle, uint format, quint64 size, uint associationType, const QString &uuid,
                 TransferAccount &account);
    void saveHEIF(uint handle, uint format, quint64 size, uint associationType, const QString &uuid,
                  TransferAccount &account);
    // For good: the program closes. A save that comes back from the camera
    // afterwards gives its file up and touches nothing but itself.
    void RequestInterruption();

private:
    enum class Kind { Raw, Hlg, Heif };
    void saveChunked(Kind kind, uint handle, uint format, quint64 size, uint associationType, const QString &uuid,
                     TransferAccount &account);
    // Names, fetches and writes the picture: its path once it is in place,
    // else empty (the account then names it, unless the close took it).
    QString save(uint handle, uint format, quint64 size, bool newNumber, const QString &uuid, TransferAccount &account);
    bool takesNewNumber(uint format, uint desc, bool rawOnly, const QString &uuid);
    bool interrupted() const;

    ObjectCopy &m_copy;
    mutable std::mutex m_lock;
    bool m_interrupted = false;
};

} // namespace kavrotether
