// What a dialog shows is read once into a description, and the screen
// readers, the measurement record, the report and the curve comparison all
// name a field from it: in every experiment dialog, before and after every
// choice and press, they give every field the same name and unit.

#include "report_test_support.h"

#include "description/dialog_description.h"
#include "description/field_names.h"
#include "experiment_dialogs.h"
#include "platform/interface_text.h"
#include "report/comparison_window.h"
#include "report/curve_comparison.h"
#include "report/experiments.h"
#include "report/lab_report.h"
#include "report/measurement_record.h"

#include <QLineEdit>
#include <QWidget>

#include <algorithm>

namespace {

class OneNamePerField : public ReportFixture, public ::testing::WithParamInterface<ExperimentInfo> {
protected:
    void TearDown() override
    {
        ForgetAllComparisons();
        ReportFixture::TearDown();
    }
};

bool InTable(DialogTemplate const& dialogTemplate, int id)
{
    return std::ranges::any_of(dialogTemplate.tables,
        [id](TableTemplate const& table) { return std::ranges::find(table.cells, id) != table.cells.end(); });
}

// Every way the program names the dialog's fields agrees with the description.
void ExpectOneNamePerField(CDialog const& dialog, ExperimentInfo const& experiment, std::string const& when)
{
    SCOPED_TRACE(when);
    auto const& dialogTemplate = *FindDialogTemplate(dialog.TemplateId());
    auto const shown = DescribeDialog(dialog);
    ASSERT_FALSE(shown.fields.empty());

    // Screen readers: each field's accessible name is the described name.
    for (auto const& field : shown.fields) {
        auto const* edit = Field(dialog, field.id);
        ASSERT_NE(edit, nullptr) << field.id;
        EXPECT_EQ(edit->accessibleName(), field.name) << field.id;
        EXPECT_FALSE(field.name.isEmpty()) << field.id;
        EXPECT_EQ(field.text, edit->text()) << field.id;
    }

    // The report: its values are the shown fields by caption, text and unit,
    // its tables' rows and columns the cells' labels and headings.
    auto const report = CollectReport(dialog, experiment);
    EXPECT_EQ(report.title, ResourceText(experiment.title));
    EXPECT_EQ(report.title, shown.title);
    std::vector<ReportValue> values = report.inputs;
    values.insert(values.end(), report.results.begin(), report.results.end());
    std::vector<ReportValue> expected;
    for (auto const& field : shown.fields)
        if (!field.hidden && !field.panelCaption && !InTable(dialogTemplate, field.id))
            expected.push_back({ field.caption, field.text, field.unit });
    auto const sameValue = [](ReportValue const& a, ReportValue const& b) {
        return a.name == b.name && a.text == b.text && a.unit == b.unit;
    };
    EXPECT_TRUE(std::ranges::is_permutation(values, expected, sameValue));
    ASSERT_EQ(report.tables.size(), dialogTemplate.tables.size());
    for (std::size_t t = 0; t < report.tables.size(); ++t) {
        auto const& table = dialogTemplate.tables[t];
        auto const columns = std::size_t(table.columns);
        for (std::size_t i = 0; i < table.cells.size(); ++i) {
            auto const* cell = shown.Field(table.cells[i]);
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(report.tables[t].cells[i / columns][qsizetype(i % columns)], cell->text);
            if (i < columns) {
                EXPECT_EQ(report.tables[t].columns[qsizetype(i)], cell->heading);
            }
            if (i % columns == 0) {
                EXPECT_EQ(report.tables[t].rowLabels[i / columns], cell->label);
            }
        }
    }

    // The record: one column per field, named as the screen reader names it.
    auto const& record = RecordOf(experiment);
    if (!record.Rows().empty()) {
        QStringList names;
        for (auto const& field : shown.fields)
            names << field.name;
        EXPECT_EQ(record.Columns(), RecordColumns(shown.fields));
        EXPECT_EQ(record.Columns(), names); // no two fields share a name
    }

    // The comparison: a kept curve's fields are described fields, by label and unit.
    for (auto const& plot : ComparisonOf(experiment).plots)
        for (auto const& curve : plot.curves)
            for (auto const& kept : curve.fields)
                EXPECT_TRUE(std::ranges::any_of(shown.fields, [&](ShownField const& field) {
                    return field.label == kept.label && field.unit == kept.unit;
                })) << kept.label.toStdString();
}

TEST_P(OneNamePerField, ScreenReaderRecordReportAndComparisonNameEveryFieldAlike)
{
    auto const& experiment = GetParam();
    auto dialog = MakeExperiment(experiment.templateId);
    Open(*dialog);
    ExpectOneNamePerField(*dialog, experiment, "opened");
    for (auto const& control : FindDialogTemplate(experiment.templateId)->controls) {
        bool const choice = control.kind == ControlKind::RadioButton;
        bool const press = control.kind == ControlKind::PushButton && control.id != kNoId;
        if (!choice && !press)
            continue;
        Click(*dialog, control.id);
        for (auto const& panel : DescribeDialog(*dialog).panels)
            KeepPanelCurve(*dialog, panel.control->id, experiment);
        ExpectOneNamePerField(*dialog, experiment, "after control " + std::to_string(control.id));
    }
    dialog->EndDialog(IDCANCEL);
}

INSTANTIATE_TEST_SUITE_P(EveryExperiment, OneNamePerField, ::testing::ValuesIn(AllExperiments()),
    [](auto const& info) { return "Dialog" + std::to_string(info.param.templateId); });

// The description of a dialog as it opens, from its template alone, names
// every field and panel as the dialog's screen readers do, and lists its
// controls as the dialog shows them.
TEST(DescribeTemplate, NamesFieldsAndPanelsAsTheOpenedDialogDoes)
{
    for (auto const& experiment : AllExperiments()) {
        SCOPED_TRACE(experiment.templateId);
        auto dialog = MakeExperiment(experiment.templateId);
        Open(*dialog);
        auto const& dialogTemplate = *FindDialogTemplate(experiment.templateId);
        auto const opened = DescribeTemplate(dialogTemplate);
        auto const shown = DescribeDialog(*dialog);
        EXPECT_EQ(opened.title, shown.title);
        EXPECT_EQ(opened.note, shown.note);
        EXPECT_FALSE(shown.note.isEmpty());
        ASSERT_EQ(opened.fields.size(), shown.fields.size());
        for (std::size_t i = 0; i < shown.fields.size(); ++i) {
            EXPECT_EQ(opened.fields[i].name, shown.fields[i].name);
            EXPECT_EQ(opened.fields[i].unit, shown.fields[i].unit);
            EXPECT_TRUE(opened.fields[i].text.isEmpty());
        }
        ASSERT_EQ(opened.panels.size(), shown.panels.size());
        for (std::size_t i = 0; i < shown.panels.size(); ++i) {
            EXPECT_EQ(opened.panels[i].caption, shown.panels[i].caption);
            // A panel under a fixed label is named by it.
            QWidget* widget = dialog->ControlWidget(*shown.panels[i].control);
            if (!shown.panels[i].caption.isEmpty()) {
                EXPECT_EQ(widget->accessibleName(), shown.panels[i].caption);
            }
        }
        EXPECT_EQ(opened.pictures, shown.pictures);
        EXPECT_EQ(opened.paragraphs, shown.paragraphs);
        ASSERT_EQ(opened.buttons.size(), shown.buttons.size());
        for (std::size_t i = 0; i < shown.buttons.size(); ++i)
            EXPECT_EQ(opened.buttons[i].caption, shown.buttons[i].caption);
        dialog->EndDialog(IDCANCEL);
    }
}

// A panel's caption is the nearest label or field right above it, for the
// screen readers, the report and the plot alike: a field standing nearer
// than a label holds the curve's title, and the label names no panel then.
enum : int { IDD_CAPTION_TEST = 9104, IDC_TITLE = 1001, IDC_PANEL = 1002 };
constexpr ControlTemplate kLabelAbove[] = {
    { kNoId, ControlKind::Static, "电流曲线", 7, 34, 60, 8 },
    { IDC_PANEL, ControlKind::BlackFrame, nullptr, 7, 45, 205, 118 },
};
constexpr ControlTemplate kFieldNearerThanLabel[] = {
    { kNoId, ControlKind::Static, "电流曲线", 7, 34, 60, 8 },
    { IDC_TITLE, ControlKind::Edit, nullptr, 100, 40, 50, 4, ControlStyle::TabStop },
    { IDC_PANEL, ControlKind::BlackFrame, nullptr, 7, 45, 205, 118 },
};

struct CaptionCase {
    char const* name;
    std::span<ControlTemplate const> controls;
    char const* caption;   // the panel's caption, "" for none
    char const* panelName; // what a screen reader calls the panel
};

CaptionCase const kCaptionCases[] = {
    { "LabelAbove", kLabelAbove, "电流曲线", "电流曲线" },
    { "FieldNearerThanLabel", kFieldNearerThanLabel, "", "曲线图" },
};

void PrintTo(CaptionCase const& c, std::ostream* out) { *out << c.name; }

class PanelCaption : public ::testing::TestWithParam<CaptionCase> { };

TEST_P(PanelCaption, IsOneForScreenReaderReportAndPlot)
{
    auto const& c = GetParam();
    DialogTemplate const dialogTemplate { IDD_CAPTION_TEST, "Captions", 430, 310, true, 8, c.controls };
    ScopedTestTemplates templates { &dialogTemplate };
    CDialog dialog { IDD_CAPTION_TEST };
    dialog.Create();
    auto const shown = DescribeDialog(dialog);
    ASSERT_EQ(shown.panels.size(), 1u);
    auto const& panel = shown.panels.front();
    EXPECT_EQ(panel.caption, QString::fromUtf8(c.caption));
    EXPECT_EQ(CaptionAbove(dialog, *panel.control), panel.caption);
    EXPECT_EQ(DescribeTemplate(dialogTemplate).panels.front().caption, panel.caption);
    EXPECT_EQ(dialog.GetDlgItem(IDC_PANEL)->Widget()->accessibleName(), QString::fromUtf8(c.panelName));
    if (auto const* title = shown.Field(IDC_TITLE)) {
        EXPECT_TRUE(title->panelCaption);
        EXPECT_EQ(title->name, QStringLiteral("曲线标题"));
    }
    dialog.EndDialog(IDCANCEL);
}

INSTANTIATE_TEST_SUITE_P(Templates, PanelCaption, ::testing::ValuesIn(kCaptionCases),
    [](auto const& info) { return std::string(info.param.name); });

}
