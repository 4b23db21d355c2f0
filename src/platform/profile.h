#pragma once

// The user profile (QSettings in the native format, an INI file under the XDG
// config folder on Linux) and the recent-file list kept in it.

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QSettings;

// One settings object reads and writes the whole profile: changes collect in
// it and reach the disk once, at Sync(), so the file is rewritten once and
// every failure of that write is seen there.
class Profile {
public:
    Profile();
    ~Profile();

    void SetKey(QString organization, QString application);
    // Moves the profile kept under an earlier organization name to the
    // current one, once: only while the current one does not exist yet, so a
    // profile written since is never replaced. Returns the organization to
    // give SetKey: the former one while its profile cannot be moved.
    static QString MoveFrom(QString const& formerOrganization, QString const& organization, QString const& application);
    bool IsSet() const { return m_settings != nullptr; }

    QString GetString(QString const& section, QString const& entry) const;
    int GetInt(QString const& section, QString const& entry, int fallback) const;
    void WriteString(QString const& section, QString const& entry, QString const& value);
    void WriteInt(QString const& section, QString const& entry, int value);
    void RemoveSection(QString const& section);
    // Writes everything out; false when the profile could not be written
    // (its folder or file cannot be created or written).
    bool Sync();
    // Where the profile is kept, for messages.
    QString FileName() const;

private:
    std::unique_ptr<QSettings> m_settings;
};

class CRecentFileList {
public:
    explicit CRecentFileList(int size = 4)
        : m_size(size)
    {
    }

    void SetSize(int size) { m_size = size; }
    int Size() const { return m_size; }
    void Add(QString const& path);
    void Remove(int index);
    QStringList const& Entries() const { return m_entries; }

    // Entries that cannot name a file (not an absolute path, longer than any
    // path can be) are left out: a damaged profile must not fill the menu.
    void ReadList(Profile const& profile);
    void WriteList(Profile& profile) const;

    // The menu text of entry index: "&1 " and the path shortened to maxLength characters.
    QString MenuText(int index, int maxLength = 30) const;

private:
    int m_size;
    QStringList m_entries;
};

// Shortens a path for a menu: keeps the file name and as much of the start as fits.
QString AbbreviatePath(QString const& path, int maxLength);
