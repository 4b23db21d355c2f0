/*
 * Converts a LabState to and from the JSON lab file. Writing nests each experiment's fields, check
 * marks, kept texts and replayed clicks under its key, with control ids as decimal strings.
 * Reading checks the format name and version first, then validates every experiment strictly: an
 * unknown key, a malformed id, a value of the wrong type or invalid UTF-16 makes the whole file
 * Damaged rather than partly read.
 */
#include "lab/lab_state.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <optional>

namespace {

// Written as the format field and required on reading; a document without it is not a lab.
QString const kFormat = QStringLiteral("drel lab");

// The only experiment keys a file may hold; ReadLab refuses any other.
char const* const kExperimentKeys[] = { "kirchhoff", "thevenin", "first_order", "second_order", "resonance",
    "impulse" };

QString Text(char const* source) { return QCoreApplication::translate("LabFile", source); }

QJsonObject FieldsToJson(std::map<int, QString> const& fields)
{
    QJsonObject object;
    for (auto const& [id, text] : fields)
        object.insert(QString::number(id), text);
    return object;
}

QJsonObject ChecksToJson(std::map<int, bool> const& checks)
{
    QJsonObject object;
    for (auto const& [id, checked] : checks)
        object.insert(QString::number(id), checked);
    return object;
}

// A control identifier as the file writes it: a decimal number a template can have.
std::optional<int> IdOf(QString const& key)
{
    bool number = false;
    int const id = key.toInt(&number);
    // Comparing with QString::number gives each id one spelling: e.g. "007" converts to 7, but 7
    // prints as "7", so the key is refused.
    if (!number || id < 0 || id > 0xFFFF || key != QString::number(id))
        return std::nullopt;
    return id;
}

std::optional<std::map<int, QString>> FieldsOf(QJsonValue const& value)
{
    if (!value.isObject())
        return std::nullopt;
    std::map<int, QString> fields;
    auto const object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        auto const id = IdOf(it.key());
        // One bad entry fails the whole map, which ExperimentOf turns into a failed experiment.
        if (!id || !it.value().isString() || !QStringView(it.value().toString()).isValidUtf16())
            return std::nullopt;
        fields[*id] = it.value().toString();
    }
    return fields;
}

std::optional<std::map<int, bool>> ChecksOf(QJsonValue const& value)
{
    if (!value.isObject())
        return std::nullopt;
    std::map<int, bool> checks;
    auto const object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        auto const id = IdOf(it.key());
        if (!id || !it.value().isBool())
            return std::nullopt;
        checks[*id] = it.value().toBool();
    }
    return checks;
}

std::optional<ExperimentState> ExperimentOf(QJsonValue const& value)
{
    if (!value.isObject())
        return std::nullopt;
    auto const object = value.toObject();
    ExperimentState experiment;
    auto fields = FieldsOf(object.value(QStringLiteral("fields")));
    auto checks = ChecksOf(object.value(QStringLiteral("checks")));
    // All four members are required; kept must be an object and shown an array even when empty.
    auto const kept = object.value(QStringLiteral("kept"));
    auto const shown = object.value(QStringLiteral("shown"));
    if (!fields || !checks || !kept.isObject() || !shown.isArray())
        return std::nullopt;
    experiment.fields = std::move(*fields);
    experiment.checks = std::move(*checks);
    auto const keptObject = kept.toObject();
    for (auto it = keptObject.begin(); it != keptObject.end(); ++it) {
        if (!it.value().isString() || !QStringView(it.value().toString()).isValidUtf16()
            || !QStringView(it.key()).isValidUtf16())
            return std::nullopt;
        experiment.kept[it.key()] = it.value().toString();
    }
    for (auto const& entry : shown.toArray()) {
        if (!entry.isObject())
            return std::nullopt;
        auto const click = entry.toObject();
        auto const button = click.value(QStringLiteral("button"));
        auto clickFields = FieldsOf(click.value(QStringLiteral("fields")));
        auto clickChecks = ChecksOf(click.value(QStringLiteral("checks")));
        if (!button.isDouble() || !clickFields || !clickChecks)
            return std::nullopt;
        // The button is a JSON number; printed with 17 significant digits and passed through IdOf,
        // fractions, negatives and values above 0xFFFF are refused, e.g. 12.5 prints as "12.5",
        // which is no decimal integer.
        auto const id = IdOf(QString::number(button.toDouble(), 'g', 17));
        if (!id)
            return std::nullopt;
        experiment.shown.push_back({ *id, std::move(*clickFields), std::move(*clickChecks) });
    }
    return experiment;
}

LabReading Damaged(QString reason) { return { LabReading::Outcome::Damaged, {}, std::move(reason) }; }

}

QString TooLargeForALab() { return Text(QT_TRANSLATE_NOOP("LabFile", "它太大，不是 drel 实验文件")); }

std::span<char const* const> ExperimentKeys() { return kExperimentKeys; }

QByteArray LabToJson(LabState const& lab)
{
    QJsonObject experiments;
    for (auto const& [key, experiment] : lab.experiments) {
        QJsonObject kept;
        for (auto const& [name, text] : experiment.kept)
            kept.insert(name, text);
        QJsonArray shown;
        for (auto const& click : experiment.shown)
            shown.append(QJsonObject { { QStringLiteral("button"), click.button },
                { QStringLiteral("fields"), FieldsToJson(click.fields) },
                { QStringLiteral("checks"), ChecksToJson(click.checks) } });
        experiments.insert(key,
            QJsonObject { { QStringLiteral("fields"), FieldsToJson(experiment.fields) },
                { QStringLiteral("checks"), ChecksToJson(experiment.checks) }, { QStringLiteral("kept"), kept },
                { QStringLiteral("shown"), shown } });
    }
    QJsonObject const root { { QStringLiteral("format"), kFormat }, { QStringLiteral("version"), kLabFormatVersion },
        { QStringLiteral("experiments"), experiments } };
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

LabReading ReadLab(QByteArray const& bytes)
{
    // Empty input is not reported as damaged: it returns a default-constructed reading.
    if (bytes.isEmpty())
        return {};
    // Checked before parsing, so an oversized file is never parsed; the recovery file is read with
    // one byte more than the limit so that a larger file shows up here.
    if (bytes.size() > kMaxLabFileBytes)
        return Damaged(TooLargeForALab());
    QJsonParseError error {};
    auto const document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        return Damaged(Text(QT_TRANSLATE_NOOP("LabFile", "它不是 drel 实验文件，或已损坏（第 %1 字节处不可读）"))
                           .arg(error.offset + 1));
    if (!document.isObject() || document.object().value(QStringLiteral("format")).toString() != kFormat)
        return Damaged(Text(QT_TRANSLATE_NOOP("LabFile", "它不是 drel 实验文件")));
    auto const root = document.object();
    auto const version = root.value(QStringLiteral("version"));
    double const number = version.toDouble(-1);
    // The version must be a whole number of at least 1: e.g. 1.5 or 0 is damaged, while 2 passes
    // on to the comparison below.
    if (!version.isDouble() || number < 1 || number != double(qint64(number)))
        return Damaged(Text(QT_TRANSLATE_NOOP("LabFile", "它没有可读的格式版本，可能已损坏")));
    // A newer version is reported as Newer rather than Damaged, with both numbers, and none of its
    // experiments is read.
    if (number > kLabFormatVersion)
        return { LabReading::Outcome::Newer, {},
            Text(QT_TRANSLATE_NOOP("LabFile", "它由较新版本的 drel 保存（格式版本 %1，本程序只能读取版本 %2 及以前的文件）"))
                .arg(qint64(number))
                .arg(kLabFormatVersion) };
    auto const experiments = root.value(QStringLiteral("experiments"));
    if (!experiments.isObject())
        return Damaged(Text(QT_TRANSLATE_NOOP("LabFile", "它的内容不完整，可能已损坏")));
    LabReading reading;
    auto const object = experiments.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        bool known = false;
        // Keys are checked against the fixed list, so a file naming an experiment this program
        // lacks is refused as incomplete rather than partly loaded.
        for (char const* key : kExperimentKeys)
            known = known || it.key() == QLatin1String(key);
        auto experiment = ExperimentOf(it.value());
        if (!known || !experiment)
            return Damaged(Text(QT_TRANSLATE_NOOP("LabFile", "它的内容不完整，可能已损坏")));
        reading.lab.experiments[it.key()] = std::move(*experiment);
    }
    return reading;
}
