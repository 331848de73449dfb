// One object of a layout file being read: typed access to its properties,
// a record of which ones were read, and LayoutError for anything wrong.
// After reading what it knows, the reader calls RejectUnknown(), so that a
// misspelt property stops the load instead of being silently ignored.
#pragma once

#include <optional>

#include <QColor>
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <QString>

class LayoutEntry {
 public:
  // `path` is the object's place inside its entry ("Font", "Font.Style"),
  // empty for the entry itself; it prefixes property names in messages.
  LayoutEntry(QString file, QString entry, QJsonObject object, QString path = {});

  const QString& File() const { return file_; }
  const QString& Entry() const { return entry_; }
  const QJsonObject& Object() const { return object_; }

  bool Has(const QString& key) const { return object_.contains(key); }

  // Each reader returns nothing when the key is absent and throws when its
  // value has the wrong type or lies outside [min, max].
  std::optional<int> Int(const QString& key, int min, int max);
  std::optional<bool> Bool(const QString& key);
  std::optional<QString> String(const QString& key);
  std::optional<QColor> Color(const QString& key);
  std::optional<QJsonArray> Array(const QString& key);
  std::optional<LayoutEntry> Child(const QString& key);

  // The value must be present.
  QString RequiredString(const QString& key);

  // Marks a key as handled elsewhere, so RejectUnknown lets it through.
  void Accept(const QString& key) { used_.insert(key); }

  // Throws for the first property that no reader asked for.
  void RejectUnknown() const;

  // Throws LayoutError for this entry.
  [[noreturn]] void Fail(const QString& problem) const;
  // The property's name as messages give it, e.g. "Font.Height".
  QString Qualified(const QString& key) const;

 private:
  QJsonValue Take(const QString& key);

  QString file_;
  QString entry_;
  QJsonObject object_;
  QString path_;
  QSet<QString> used_;
};

// The JSON object a layout file holds; LayoutError names the file when it
// cannot be read, is no JSON or holds no object.
QJsonObject ReadLayoutDocument(const QString& file);
