#pragma once

#include "ObjectCopy.h"

#include <QString>

#include <functional>
#include <utility>

namespace kavrotether {

// The account of one object a camera hands over, from the moment it is
// announced to its end. It ends one way only: closed (the file is in place,
// or the camera was told to keep the picture), or named in the failure
// notice with its cause. Whichever way a save leaves, an account nobody
// closed names the picture with the cause of the step it stood at, so no
// picture is ever dropped without a word.
class TransferAccount
{
public:
    // Tells of the picture by its name on the camera (empty when unknown).
    using Notice =
        std::function<void(const QString &cameraFileName, const QString &reason, ObjectCopy::TransferFailure cause)>;

    explicit TransferAccount(Notice notice) : m_notice(std::move(notice)) {}
    ~TransferAccount() { fail(m_reason, m_cause); }
    TransferAccount(const TransferAccount &) = delete;
    TransferAccount &operator=(const TransferAccount &) = delete;

    // What the notice says should the save end at the step that follows.
    void step(QString reason, ObjectCopy::TransferFailure cause = ObjectCopy::TF_CameraRead)
    {
        m_reason = std::move(reason);
        m_cause = cause;
    }
    // Told the picture's name on the camera as soon as it is known.
    void whenNamed(std::function<void(const QString &)> named) { m_named = std::move(named); }
    // The picture's name on the camera, once it is known.
    void setName(const QString &cameraFileName)
    {
        m_name = cameraFileName;
        if (m_named)
            m_named(m_name);
    }
    // Saved, or the camera's to keep.
    void close() { m_open = false; }
    void fail(const QString &reason, ObjectCopy::TransferFailure cause)
    {
        if (std::exchange(m_open, false))
            m_notice(m_name, reason, cause);
    }

private:
    Notice m_notice;
    std::function<void(const QString &)> m_named;
    QString m_name;
    QString m_reason = QStringLiteral("the camera did not answer");
    ObjectCopy::TransferFailure m_cause = ObjectCopy::TF_CameraRead;
    bool m_open = true;
};

// A file of no bytes is none, whatever the camera hands over (a still, a
// frame, a movie it announces): nothing empty is saved and shown as a
// picture, nor offered for import. False, with the account set to name it
// so, for an empty one.
inline bool hasBytes(quint64 size, TransferAccount &account)
{
    account.step(QStringLiteral("the camera reported the picture as empty"));
    return size != 0;
}

} // namespace kavrotether
