#pragma once

#include "records/ConfigNode.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

/// Whether a field must be in the document. A required object or array that is missing
/// throws ConfigReadError naming its location; an optional one leaves the record's
/// default (empty). Plain values (text, boolean, numbers, paths) follow ConfigNode's
/// missing-value rules and take no need.
enum class ConfigNeed { Required, Optional };

/// A record's reader as a table of fields: each row names a key of the document object,
/// the record member it fills and the kind of value (which picks the ConfigNode rule).
/// Rows are read in table order, so a row may depend on the members filled above it.
///
/// Writing the reader of a new record:
///
///     using F = ConfigFields<MyDemoModel>;
///     static const F myDemoFields{
///         F::text("id", &MyDemoModel::id),
///         F::optionalText("caption", &MyDemoModel::caption),
///         F::boolean("loop", &MyDemoModel::loop),
///         F::number("delay", &MyDemoModel::delay),
///         F::path("video", &MyDemoModel::video),
///         F::objects("steps", &MyDemoModel::steps, stepFields, ConfigNeed::Optional),
///     };
///     // in the section's reader:  auto demo = myDemoFields.readShared(node);
///
/// Members of a base record are given as they are (&ViewDetailsModel::id works for a
/// table of a subclass). A rule no row kind covers is a `custom` row.
template <class Record> class ConfigFields {
public:
    using Field = std::function<void(const ConfigNode&, Record&)>;

    ConfigFields(std::initializer_list<Field> fields) : _fields(fields) {}

    void read(const ConfigNode& node, Record& record) const
    {
        for (const Field& field : _fields)
            field(node, record);
    }
    Record read(const ConfigNode& node) const
    {
        Record record;
        read(node, record);
        return record;
    }
    std::shared_ptr<Record> readShared(const ConfigNode& node) const
    {
        auto record = std::make_shared<Record>();
        read(node, *record);
        return record;
    }

    static Field text(QString key, QString Record::*member)
    {
        return value(std::move(key), member, &ConfigNode::text);
    }
    static Field optionalText(QString key, QString Record::*member)
    {
        return value(std::move(key), member, &ConfigNode::optionalText);
    }
    static Field boolean(QString key, bool Record::*member)
    {
        return value(std::move(key), member, &ConfigNode::boolean);
    }
    static Field integer(QString key, int Record::*member)
    {
        return [key = std::move(key), member](const ConfigNode& node, Record& record) {
            record.*member = node.integer(key);
        };
    }
    static Field number(QString key, double Record::*member)
    {
        return [key = std::move(key), member](const ConfigNode& node, Record& record) {
            record.*member = node.number(key);
        };
    }
    /// A number a screen uses, kept within its sensible range (see ConfigNode::Range).
    static Field number(QString key, double Record::*member, ConfigNode::Range range)
    {
        return [key = std::move(key), member, range](const ConfigNode& node, Record& record) {
            record.*member = node.number(key, range);
        };
    }
    static Field integer(QString key, int Record::*member, ConfigNode::Range range)
    {
        return [key = std::move(key), member, range](const ConfigNode& node, Record& record) {
            record.*member = node.integer(key, range);
        };
    }
    /// Always resolved against the content folder, even when missing.
    static Field path(QString key, QString Record::*member)
    {
        return value(std::move(key), member, &ConfigNode::path);
    }
    /// Resolved when present; absent (a null string) otherwise.
    static Field pathIfPresent(QString key, QString Record::*member)
    {
        return value(std::move(key), member, &ConfigNode::pathIfPresent);
    }
    /// Resolved when present and not empty; "" otherwise.
    static Field optionalPath(QString key, QString Record::*member)
    {
        return value(std::move(key), member, &ConfigNode::optionalPath);
    }
    static Field paths(QString key, QStringList Record::*member, ConfigNeed need = ConfigNeed::Required)
    {
        return [key = std::move(key), member, need](const ConfigNode& node, Record& record) {
            if (present(node, key, need))
                record.*member = node.paths(key);
        };
    }

    /// A nested object, read by its own table into a record held by value.
    template <class Child>
    static Field object(QString key, Child Record::*member, const ConfigFields<Child>& fields,
                        ConfigNeed need = ConfigNeed::Required)
    {
        return [key = std::move(key), member, &fields, need](const ConfigNode& node, Record& record) {
            if (present(node, key, need))
                fields.read(node.object(key), record.*member);
        };
    }
    /// An array of objects, each read by its own table, into records held by value.
    template <class Child>
    static Field objects(QString key, std::vector<Child> Record::*member, const ConfigFields<Child>& fields,
                         ConfigNeed need = ConfigNeed::Required)
    {
        return [key = std::move(key), member, &fields, need](const ConfigNode& node, Record& record) {
            if (!present(node, key, need))
                return;
            for (const ConfigNode& element : node.objects(key))
                (record.*member).push_back(fields.read(element));
        };
    }
    /// An array of objects into shared records; `Base` is what the member holds (the
    /// records are made as `Child`).
    template <class Child, class Base>
    static Field sharedObjects(QString key, std::vector<std::shared_ptr<Base>> Record::*member,
                               const ConfigFields<Child>& fields, ConfigNeed need = ConfigNeed::Required)
    {
        return [key = std::move(key), member, &fields, need](const ConfigNode& node, Record& record) {
            if (!present(node, key, need))
                return;
            for (const ConfigNode& element : node.objects(key))
                (record.*member).push_back(fields.readShared(element));
        };
    }
    /// A rule no other kind covers, such as a field whose reading depends on another.
    static Field custom(Field read) { return read; }

private:
    template <class T, class Rule> static Field value(QString key, T Record::*member, Rule rule)
    {
        return [key = std::move(key), member, rule](const ConfigNode& node, Record& record) {
            record.*member = (node.*rule)(key);
        };
    }
    /// Required fields are always read (ConfigNode throws when they are missing).
    static bool present(const ConfigNode& node, const QString& key, ConfigNeed need)
    {
        return need == ConfigNeed::Required || node.has(key);
    }

    std::vector<Field> _fields;
};
