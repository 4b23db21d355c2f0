#include "report/measurement_record.h"

#include "platform/dialog_contents.h"
#include "platform/output_files.h"
#include "report/csv.h"
#include "report/experiments.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <map>
#include <memory>

namespace {

QString const kTimeColumn = QStringLiteral("时间");
QString const kButtonColumn = QStringLiteral("按钮");

QString RecordFileName(ExperimentInfo const& experiment)
{
    return QString::fromUtf8(experiment.title) + QStringLiteral(" 测量记录.csv");
}

std::map<int, std::unique_ptr<MeasurementRecord>>& LoadedRecords()
{
    static std::map<int, std::unique_ptr<MeasurementRecord>> records;
    return records;
}

}

MeasurementRecord::MeasurementRecord(QString path)
    : m_path(std::move(path))
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    auto const lines = ParseCsv(file.readAll());
    if (lines.isEmpty() || lines.front().size() < 2)
        return;
    m_columns = lines.front().mid(2);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        auto const& line = lines[i];
        if (line.size() < 2)
            continue;
        RecordRow row { line[0], line[1], line.mid(2) };
        // A row cut short by a crash keeps the cells it has.
        while (row.texts.size() < m_columns.size())
            row.texts << QString();
        m_rows.push_back(std::move(row));
    }
}

bool MeasurementRecord::Append(QStringList const& columns, RecordRow row)
{
    if (columns != m_columns) {
        if (!m_rows.empty() || QFileInfo::exists(m_path))
            Clear();
        m_columns = columns;
    }
    QByteArray const line = CsvLine(row.Line());
    m_rows.push_back(std::move(row));
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    return AppendToFile(m_path, CsvTable(HeaderLine(), {}), line);
}

void MeasurementRecord::Clear()
{
    QFileInfo const file(m_path);
    if (file.exists()) {
        QString const stem = file.absolutePath() + QLatin1Char('/') + file.completeBaseName() + QLatin1Char(' ')
            + file.lastModified().toString(QStringLiteral("yyyy-MM-dd HH-mm-ss"));
        QString kept = stem + QStringLiteral(".csv");
        for (int copy = 2; QFileInfo::exists(kept); ++copy)
            kept = stem + QStringLiteral(" (%1).csv").arg(copy);
        QFile::rename(m_path, kept);
    }
    m_rows.clear();
}

QStringList MeasurementRecord::HeaderLine() const
{
    QStringList header { kTimeColumn, kButtonColumn };
    header += m_columns;
    return header;
}

QList<QStringList> MeasurementRecord::Lines() const
{
    QList<QStringList> lines;
    for (auto const& row : m_rows)
        lines << row.Line();
    return lines;
}

QByteArray MeasurementRecord::ToCsv() const { return CsvTable(HeaderLine(), Lines()); }

QString MeasurementRecord::ToTabSeparated() const { return TabSeparatedTable(HeaderLine(), Lines()); }

QStringList RecordColumns(std::vector<ShownField> const& fields)
{
    QStringList columns;
    QHash<QString, int> seen;
    for (auto const& field : fields) {
        QString name = field.Name();
        if (name.isEmpty())
            name = field.panelCaption ? QStringLiteral("曲线标题") : QStringLiteral("字段 %1").arg(field.id);
        int const occurrence = ++seen[name];
        columns << (occurrence == 1 ? name : QStringLiteral("%1 (%2)").arg(name).arg(occurrence));
    }
    return columns;
}

MeasurementRecord& RecordOf(ExperimentInfo const& experiment)
{
    auto& record = LoadedRecords()[experiment.templateId];
    if (!record)
        record = std::make_unique<MeasurementRecord>(UserDataFolder() + QLatin1Char('/') + RecordFileName(experiment));
    return *record;
}

void ForgetLoadedRecords() { LoadedRecords().clear(); }
