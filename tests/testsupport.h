#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include "core/letter/candidature.h"
#include "core/profiles/profile.h"

namespace testsupport {

// Writes bytes to a file, creating its folder; fails the test on error.
void writeFile(const QString &path, const QByteArray &bytes);
QByteArray readFile(const QString &path);

// A private temporary folder, removed at the end of the test.
class TempFolder
{
public:
    TempFolder();
    // The folder's path, ending with "/".
    QString path() const;

private:
    QTemporaryDir m_dir;
};

// Fills a work folder with a whole library: the program's own index files and
// a stand-in template for every number, "<P>_<n> " followed by the given body
// (by default every placeholder of the paragraph), so that any draw can be
// loaded and expanded. The stale files make the generation use them.
void writeStandInLibrary(const QString &workFolder, const QString &body = QString());

// A profile with every field filled, masculine, looking for a job.
Profile fullProfile();

} // namespace testsupport
