#pragma once

#include "widgets/PropertyStore.h"

#include <QString>
#include <QStringList>
#include <map>
#include <memory>

// The window's layout as a text file, INI-like: one section per control, named
// by its objectName, one key per line in the order the keys were written.
//
//   ; comment (also "#")
//   [ExitButton]
//   Caption="x"
//   Font="Arial,8.25,1"
//   ForeColor=0x00F0E6DC
//   SkinUp=":/skins/ExitButton_up.png"
//   Enabled=false
//
// A value runs from after the first "=" to the end of the line, trimmed. Text
// in double quotes keeps its spaces and commas and understands \" \\ \n \t.
// Values are read as text and converted to the type the reader asks for
// (PropertyStore::read): true/false, decimal or 0x-hexadecimal numbers. Texts
// are written quoted, colours as 0x%08X. The file can be a compiled-in
// resource (":/layout/window.ini").
class LayoutFile {
public:
    LayoutFile();
    ~LayoutFile();
    LayoutFile(const LayoutFile&) = delete;
    LayoutFile& operator=(const LayoutFile&) = delete;

    // Replaces the contents with the file's; false (and *error) when the file
    // cannot be read or a line is malformed.
    bool load(const QString& path, QString* error = nullptr);
    bool parse(const QString& text, QString* error = nullptr);

    bool save(const QString& path, QString* error = nullptr) const;
    QString toText() const;

    // Section names in file order.
    QStringList sectionNames() const { return m_order; }
    bool contains(const QString& name) const { return m_sections.count(name) > 0; }
    // The named section's store; created empty (and appended) when missing.
    MemoryPropertyStore& section(const QString& name);
    // The named section, or nullptr.
    const MemoryPropertyStore* find(const QString& name) const;
    void clear();

private:
    QStringList m_order;
    std::map<QString, std::unique_ptr<MemoryPropertyStore>> m_sections;
};
