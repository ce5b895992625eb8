#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <utility>

namespace kavrotether {

// One of the program's settings files (KAVROTether, CameraList, Cpl, Rcl),
// in the INI text QSettings reads and writes, so files of earlier versions
// still read and later ones can go back. QSettings itself never writes
// them: its save renames a cut temporary over the file when the disk is
// full, and it opens whatever stands under the name. This one reads a
// regular file only (a link to one is followed) and saves through
// checkedfiles::saveWhole. Not shared between threads: one object per use.
class SettingsFile
{
public:
    // The file named `application` in the user's settings folder, read now.
    explicit SettingsFile(const QString &application);

    // The user's settings folder: the organisation's folder in the folder
    // Qt's settings give user-scope INI files (on Linux $XDG_CONFIG_HOME or
    // ~/.config, Qt's own folder in test mode; on macOS $XDG_CONFIG_HOME or
    // ~/.config too), worked out once. Asking Qt's settings instead opens
    // the organisation's INI files beside it, and a FIFO there never answers.
    static QString folder();
    // Moves it into `userFolder`, as QSettings::setPath moves Qt's: for tests.
    static void setUserFolder(const QString &userFolder);

    // Takes the settings folder for the rest of this program's run, so that
    // no other program runs or saves on it meanwhile (a lock on the folder's
    // own descriptor, which needs no free block). NoLock where its file
    // system keeps no locks or the folder cannot be made: then every save
    // goes on without one.
    enum class Hold { Taken, TakenElsewhere, NoLock };
    static Hold holdFolder();
    static void releaseFolder();

    QString fileName() const { return m_path; }
    // Something other than a regular file stands under the name (a FIFO, a
    // device, a folder): it was not read and is never written.
    bool refused() const { return m_refused; }
    // Far larger than any settings file: it was not read and is never
    // written over. A settings file is a few kilobytes; one over the limit
    // is not one of ours, and neither read whole nor cut by a save.
    bool tooLarge() const { return m_tooLarge; }
    static constexpr qint64 kMaxFileBytes = 4 * 1024 * 1024;

    QVariant value(const QString &key, const QVariant &fallback = QVariant()) const;
    void setValue(const QString &key, const QVariant &value);
    // Removes the key and every key of its group.
    void remove(const QString &key);
    QStringList allKeys() const;

    // Puts this object's changes into the file as it is on disk now (another
    // object or another program may have saved since this one read), whole
    // or not at all. The reason of a failure goes to `error`.
    bool save(QString *error = nullptr);

    // The INI text and the values it holds, in both directions.
    static QMap<QString, QVariant> parse(QByteArrayView text);
    static QByteArray serialise(const QMap<QString, QVariant> &values);

private:
    // Reads the file; the reason it could not be read is kept, and the file
    // is then not written over.
    void read();

    QString m_path;
    bool m_refused = false;
    bool m_tooLarge = false;
    QString m_readError;
    QMap<QString, QVariant> m_values;
    // Each change in order; no value is a removal.
    QList<std::pair<QString, std::optional<QVariant>>> m_changes;
};

} // namespace kavrotether
