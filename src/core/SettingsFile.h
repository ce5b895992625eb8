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

    QString fileName() const { return m_path; }
    // Something other than a regular file stands under the name (a FIFO, a
    // device, a folder): it was not read and is never written.
    bool refused() const { return m_refused; }

    QVariant value(const QString &key, const QVariant &fallback = QVariant()) const;
    void setValue(const QString &key, const QVariant &value);
    // Removes the key and every key of its group.
    void remove(const QString &key);
    QStringList allKeys() const;

    // Puts this object's changes into the file as it is on disk now (another
    // object may have saved since this one read), whole or not at all. The
    // reason of a failure goes to `error`.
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
    QString m_readError;
    QMap<QString, QVariant> m_values;
    // Each change in order; no value is a removal.
    QList<std::pair<QString, std::optional<QVariant>>> m_changes;
};

} // namespace kavrotether
