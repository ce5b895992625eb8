// The program's settings files (INI text), which a user may edit by hand:
// read, written back as a save would, and read again.
#include <QByteArray>

#include "core/SettingsFile.h"

using kavrotether::SettingsFile;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray text(reinterpret_cast<const char *>(data), qsizetype(size));
    (void)SettingsFile::parse(SettingsFile::serialise(SettingsFile::parse(text)));
    return 0;
}
