/*
 * Reads one JSON object through typed readers and reports what does not fit as a LayoutError with
 * file and entry. The readers go through Take, which records the key before the value is checked,
 * and RejectUnknown compares the object's keys with that record, so it must run after the last
 * reader and on the same instance. Child hands out a nested object with a record of its own.
 * ReadLayoutDocument supplies the root object of a file.
 */
#include "kit/layout/LayoutEntry.h"

#include <cmath>
#include <utility>

#include <QFile>
#include <QJsonDocument>

#include "kit/Colors.h"
#include "kit/layout/LayoutError.h"

LayoutEntry::LayoutEntry(QString file, QString entry, QJsonObject object, QString path)
    : file_(std::move(file)), entry_(std::move(entry)), object_(std::move(object)), path_(std::move(path)) {}

QString LayoutEntry::Qualified(const QString& key) const {
  return path_.isEmpty() ? key : path_ + QLatin1Char('.') + key;
}

void LayoutEntry::Fail(const QString& problem) const { throw LayoutError(file_, entry_, problem); }

// The key is recorded even when it is absent. A missing key gives Undefined, which the readers
// treat as not given; an explicit null is not Undefined and fails their type checks.
QJsonValue LayoutEntry::Take(const QString& key) {
  used_.insert(key);
  return object_.value(key);
}

std::optional<int> LayoutEntry::Int(const QString& key, int min, int max) {
  const QJsonValue value = Take(key);
  if (value.isUndefined()) return std::nullopt;
  const double number = value.toDouble();
  // JSON numbers are doubles: an integer is one with no fraction, in range.
  if (!value.isDouble() || number != std::floor(number) || number < min || number > max) {
    Fail(QStringLiteral("property \"%1\" must be an integer from %2 to %3").arg(Qualified(key)).arg(min).arg(max));
  }
  return static_cast<int>(number);
}

std::optional<bool> LayoutEntry::Bool(const QString& key) {
  const QJsonValue value = Take(key);
  if (value.isUndefined()) return std::nullopt;
  if (!value.isBool()) Fail(QStringLiteral("property \"%1\" must be true or false").arg(Qualified(key)));
  return value.toBool();
}

std::optional<QString> LayoutEntry::String(const QString& key) {
  const QJsonValue value = Take(key);
  if (value.isUndefined()) return std::nullopt;
  if (!value.isString()) Fail(QStringLiteral("property \"%1\" must be a string").arg(Qualified(key)));
  return value.toString();
}

// Going through String records the key and rejects a value that is not a string before the name is
// looked up.
std::optional<QColor> LayoutEntry::Color(const QString& key) {
  const std::optional<QString> name = String(key);
  if (!name) return std::nullopt;
  const std::optional<QColor> color = LayoutColor(*name);
  if (!color) Fail(QStringLiteral("property \"%1\": unknown colour \"%2\"").arg(Qualified(key), *name));
  return color;
}

std::optional<QJsonArray> LayoutEntry::Array(const QString& key) {
  const QJsonValue value = Take(key);
  if (value.isUndefined()) return std::nullopt;
  if (!value.isArray()) Fail(QStringLiteral("property \"%1\" must be a list").arg(Qualified(key)));
  return value.toArray();
}

std::optional<LayoutEntry> LayoutEntry::Child(const QString& key) {
  const QJsonValue value = Take(key);
  if (value.isUndefined()) return std::nullopt;
  if (!value.isObject()) Fail(QStringLiteral("property \"%1\" must be an object").arg(Qualified(key)));
  // The extended path makes messages from the child read "Font.Height". Its keys are not covered
  // by this object's RejectUnknown, so whoever reads the child must call it there as well.
  return LayoutEntry(file_, entry_, value.toObject(), Qualified(key));
}

QString LayoutEntry::RequiredString(const QString& key) {
  std::optional<QString> value = String(key);
  // Fail does not return, so the value is present when it is dereferenced below.
  if (!value) Fail(QStringLiteral("missing property \"%1\"").arg(Qualified(key)));
  return *value;
}

void LayoutEntry::RejectUnknown() const {
  // QJsonObject iterates in key order, so of several unknown properties the first by name is
  // reported, not the first in the file.
  for (auto it = object_.begin(); it != object_.end(); ++it) {
    if (!used_.contains(it.key())) {
      Fail(QStringLiteral("unknown property \"%1\"").arg(Qualified(it.key())));
    }
  }
}

QJsonObject ReadLayoutDocument(const QString& file) {
  QFile input(file);
  if (!input.open(QIODevice::ReadOnly)) {
    // The entry name is left empty in these errors because no entry has been reached yet.
    throw LayoutError(file, QString(), QStringLiteral("cannot be read: %1").arg(input.errorString()));
  }
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(input.readAll(), &error);
  if (error.error != QJsonParseError::NoError) {
    throw LayoutError(file, QString(),
                      QStringLiteral("not valid JSON at offset %1: %2").arg(error.offset).arg(error.errorString()));
  }
  // Valid JSON may still have a list at its root, which passes the parse check and is refused
  // here.
  if (!document.isObject()) throw LayoutError(file, QString(), QStringLiteral("is not a JSON object"));
  return document.object();
}
