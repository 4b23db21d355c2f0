#include "platform/profile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <climits>

namespace {

constexpr char const* kRecentSection = "Recent File List";

// The list only ever holds absolute paths; anything else in the profile was
// not written by us. No path is longer than PATH_MAX bytes or holds a NUL.
bool CanNameAFile(QString const& path)
{
    return path.startsWith('/') && !path.contains(QChar(0)) && QFile::encodeName(path).size() < PATH_MAX;
}

}

Profile::Profile() = default;

Profile::~Profile() = default;

void Profile::SetKey(QString organization, QString application)
{
    m_settings = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, organization, application);
}

QString Profile::MoveFrom(QString const& formerOrganization, QString const& organization, QString const& application)
{
    QString const former
        = QSettings(QSettings::NativeFormat, QSettings::UserScope, formerOrganization, application).fileName();
    QString const current = QSettings(QSettings::NativeFormat, QSettings::UserScope, organization, application).fileName();
    if (former == current || !QFileInfo::exists(former) || QFileInfo::exists(current))
        return organization;
    // Should it not move, the former profile stays in use as it is.
    if (!QDir().mkpath(QFileInfo(current).absolutePath()) || !QFile::rename(former, current))
        return formerOrganization;
    // The former folder goes when nothing else is left in it.
    QDir().rmdir(QFileInfo(former).absolutePath());
    return organization;
}

QString Profile::GetString(QString const& section, QString const& entry) const
{
    return IsSet() ? m_settings->value(section + '/' + entry).toString() : QString();
}

int Profile::GetInt(QString const& section, QString const& entry, int fallback) const
{
    if (!IsSet())
        return fallback;
    bool ok = false;
    int const value = m_settings->value(section + '/' + entry).toInt(&ok);
    return ok ? value : fallback;
}

void Profile::WriteString(QString const& section, QString const& entry, QString const& value)
{
    if (IsSet())
        m_settings->setValue(section + '/' + entry, value);
}

void Profile::WriteInt(QString const& section, QString const& entry, int value)
{
    if (IsSet())
        m_settings->setValue(section + '/' + entry, value);
}

void Profile::RemoveSection(QString const& section)
{
    if (IsSet())
        m_settings->remove(section);
}

bool Profile::Sync()
{
    if (!IsSet())
        return true;
    m_settings->sync();
    // The status keeps the first error met: a damaged profile read at start
    // (a format error) is simply replaced, only a failed write counts.
    // isWritable also catches a folder that cannot be made, where sync() may
    // find nothing to write and report no error.
    return m_settings->status() != QSettings::AccessError && m_settings->isWritable();
}

QString Profile::FileName() const { return IsSet() ? m_settings->fileName() : QString(); }

void CRecentFileList::Add(QString const& path)
{
    auto const absolute = QFileInfo(path).absoluteFilePath();
    m_entries.removeAll(absolute);
    m_entries.prepend(absolute);
    while (m_entries.size() > m_size)
        m_entries.removeLast();
}

void CRecentFileList::Remove(int index)
{
    if (index >= 0 && index < m_entries.size())
        m_entries.removeAt(index);
}

void CRecentFileList::ReadList(Profile const& profile)
{
    m_entries.clear();
    for (int i = 1; i <= m_size; ++i) {
        auto const path = profile.GetString(kRecentSection, QStringLiteral("File%1").arg(i));
        if (CanNameAFile(path) && !m_entries.contains(path))
            m_entries.append(path);
    }
}

void CRecentFileList::WriteList(Profile& profile) const
{
    profile.RemoveSection(kRecentSection);
    for (int i = 0; i < m_entries.size(); ++i)
        profile.WriteString(kRecentSection, QStringLiteral("File%1").arg(i + 1), m_entries[i]);
}

QString CRecentFileList::MenuText(int index, int maxLength) const
{
    auto text = AbbreviatePath(m_entries.value(index), maxLength);
    text.replace('&', QStringLiteral("&&"));
    return QStringLiteral("&%1 %2").arg(index + 1).arg(text);
}

QString AbbreviatePath(QString const& path, int maxLength)
{
    if (path.size() <= maxLength)
        return path;
    QFileInfo const info(path);
    auto const name = info.fileName();
    if (name.size() + 4 >= maxLength)
        return name.size() <= maxLength ? name : name.left(maxLength - 3) + QStringLiteral("...");
    // Keep the first folder ("/home/") and the file name, with "..." between.
    auto const firstSlash = path.indexOf('/', 1);
    QString head = firstSlash > 0 ? path.left(firstSlash + 1) : QString();
    auto const tail = QStringLiteral(".../") + name;
    if (head.size() + tail.size() > maxLength)
        head.clear();
    return head + tail;
}
