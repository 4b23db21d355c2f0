// The Thevenin dialog: its 57 fields, the equivalent source, the two measurement tables and the
// order in which Tab visits the fields.

#include "experiments/thevenin/thevenin_dialog.h"

#include "platform/edit_control.h"
#include "test_support.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QToolTip>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace thevenin;

std::vector<RowIds const*> const kTableA { &IDC_Ua, &IDC_Ia, &IDC_Pa };
std::vector<RowIds const*> const kTableB { &IDC_Ub, &IDC_Ib, &IDC_Pb };

// Every number field, in exchange order.
std::vector<int> AllFields()
{
    std::vector<int> ids { IDC_R1, IDC_R2, IDC_R3, IDC_R4, IDC_R5, IDC_U1, IDC_UOC, IDC_ISC, IDC_RO };
    for (auto const& table : { kTableA, kTableB })
        for (auto const* row : table)
            ids.insert(ids.end(), row->begin(), row->end());
    return ids;
}

class TheveninDialog : public testing::Test {
protected:
    void SetUp() override { Open(m_dialog); }

    // The bridge of the worked example: R1 to R5 = 100 to 500 ohms, U1 = 10 V.
    void EnterWorkedExample()
    {
        TypeInto(m_dialog, IDC_R1, "100");
        TypeInto(m_dialog, IDC_R2, "200");
        TypeInto(m_dialog, IDC_R3, "300");
        TypeInto(m_dialog, IDC_R4, "400");
        TypeInto(m_dialog, IDC_R5, "500");
        TypeInto(m_dialog, IDC_U1, "10");
    }

    void TypeIntoTable(std::vector<RowIds const*> const& table, QString const& text)
    {
        for (auto const* row : table)
            for (int id : *row)
                TypeInto(m_dialog, id, text);
    }

    std::map<int, QString> Snapshot() const
    {
        std::map<int, QString> texts;
        for (int id : AllFields())
            texts[id] = FieldText(m_dialog, id);
        return texts;
    }

    MessageLog m_messages;
    CMyDlg3 m_dialog;
};

TEST_F(TheveninDialog, OpeningShowsZeroInAllFiftySevenFieldsWithTheFocusOnR1)
{
    auto const fields = AllFields();
    ASSERT_EQ(fields.size(), 57u);
    for (int id : fields) {
        SCOPED_TRACE(id);
        EXPECT_EQ(FieldText(m_dialog, id), "0");
    }
    EXPECT_EQ(QApplication::focusWidget(), Field(m_dialog, IDC_R1));
}

// Every resistance 0 and no source: T and G are one node, with no voltage, no current and no
// resistance between them.
TEST_F(TheveninDialog, ComputeWithTheDefaultsShowsZerosAndTouchesNothingElse)
{
    Click(m_dialog, IDC_COMPUTE);
    for (int id : AllFields()) {
        SCOPED_TRACE(id);
        EXPECT_EQ(FieldText(m_dialog, id), "0");
    }
    EXPECT_TRUE(m_messages.requests.empty());
}

// R1 = R2 = 0 joins T and G through A while the source drives current through them: how that
// current divides between the two shorts and a third across the terminals is not fixed, so Isc is
// shown in words, and a table, which needs Isc for its short-circuit column, is refused by name.
TEST_F(TheveninDialog, AShortCircuitCurrentThatIsNotFixedIsShownAndRefusedByName)
{
    int const inputs[] = { IDC_R1, IDC_R2, IDC_R3, IDC_R4, IDC_R5, IDC_U1 };
    char const* const values[] = { "0", "0", "1000", "680", "220", "12" };
    for (std::size_t i = 0; i < std::size(inputs); ++i)
        TypeInto(m_dialog, inputs[i], values[i]);
    Click(m_dialog, IDC_COMPUTE);
    EXPECT_TRUE(m_messages.requests.empty());
    EXPECT_EQ(FieldText(m_dialog, IDC_UOC), "0");
    EXPECT_EQ(FieldText(m_dialog, IDC_ISC), "无定义");
    EXPECT_EQ(FieldText(m_dialog, IDC_RO), "0");
    Click(m_dialog, IDC_MEASURE_EQUIVALENT);
    ASSERT_EQ(m_messages.requests.size(), 1u);
    EXPECT_TRUE(m_messages.requests[0].text.contains("此栏为 无定义")) << m_messages.requests[0].text.toStdString();
    EXPECT_EQ(QApplication::focusWidget(), Field(m_dialog, IDC_ISC));
}

// A cell of the I(mA) row takes values in its own unit: "5 mA" is 5 there, "5 A" is 5000, and a
// voltage is refused.
TEST_F(TheveninDialog, ACellInMilliamperesReadsValuesInItsOwnUnit)
{
    TypeInto(m_dialog, IDC_Ib[1], "5 mA");
    TypeInto(m_dialog, IDC_Ib[2], "5 A");
    Click(m_dialog, IDC_COMPUTE);
    EXPECT_TRUE(m_messages.requests.empty());
    EXPECT_EQ(FieldText(m_dialog, IDC_Ib[1]), "5");
    EXPECT_EQ(FieldText(m_dialog, IDC_Ib[2]), "5000");
    TypeInto(m_dialog, IDC_Ib[1], "5 V");
    Click(m_dialog, IDC_COMPUTE);
    ASSERT_EQ(m_messages.requests.size(), 1u);
    EXPECT_TRUE(m_messages.requests[0].text.contains("的单位 V 不是此栏的单位 mA")) << m_messages.requests[0].text.toStdString();
}

// R3 = 0 shorts the source's resistor, not the circuit: the equivalent of ngspice's operating point
// (Isc = 11.4320978130906 mA, Ro = 372.033290285550 ohms). R1 = -100 is refused.
TEST_F(TheveninDialog, ComputesAZeroResistanceAndRefusesANegativeOne)
{
    int const inputs[] = { IDC_R1, IDC_R2, IDC_R3, IDC_R4, IDC_R5, IDC_U1 };
    char const* const values[] = { "330", "470", "0", "680", "220", "12" };
    for (std::size_t i = 0; i < std::size(inputs); ++i)
        TypeInto(m_dialog, inputs[i], values[i]);
    Click(m_dialog, IDC_COMPUTE);
    EXPECT_TRUE(m_messages.requests.empty());
    EXPECT_NEAR(FieldText(m_dialog, IDC_ISC).toDouble(), 0.0114320978130906, 1e-15);
    EXPECT_NEAR(FieldText(m_dialog, IDC_RO).toDouble(), 372.03329028555, 1e-9);
    TypeInto(m_dialog, IDC_R1, "-100");
    Click(m_dialog, IDC_COMPUTE);
    ASSERT_EQ(m_messages.requests.size(), 1u);
    EXPECT_EQ(m_messages.requests[0].text, "电阻R1不能为负。");
    EXPECT_NEAR(FieldText(m_dialog, IDC_RO).toDouble(), 372.03329028555, 1e-9);
}

// Uoc = 30/71 V, Isc = 1/530 A and Ro = 15900/71 ohms, shown to 15 digits.
TEST_F(TheveninDialog, ComputeShowsTheEquivalentOfTheWorkedExample)
{
    EnterWorkedExample();
    Click(m_dialog, IDC_COMPUTE);
    EXPECT_EQ(FieldText(m_dialog, IDC_UOC), "0.422535211267606");
    EXPECT_EQ(FieldText(m_dialog, IDC_ISC), "0.00188679245283018");
    EXPECT_EQ(FieldText(m_dialog, IDC_RO), "223.943661971832");
    EXPECT_EQ(FieldText(m_dialog, IDC_R5), "500");
    EXPECT_EQ(FieldText(m_dialog, IDC_Ua[1]), "0");
}

// The worked example's tables, rounded to 12 significant digits, for RL = 0, 100, ..., 600 and the
// open circuit. Both tables must agree with them; in the last one or two of the 15 digits shown the
// tables may differ, since one solves the bridge node by node and the other the equivalent circuit.
constexpr char const* kReference[3][kLoadSteps] = {
    { "0", "0.130434782609", "0.199335548173", "0.241935483871", "0.270880361174", "0.291828793774",
        "0.307692307692", "0.422535211268" },
    { "1.88679245283", "1.30434782609", "0.996677740864", "0.806451612903", "0.677200902935",
        "0.583657587549", "0.512820512821", "0" },
    { "0", "0.000170132325142", "0.000198673303827", "0.000195109261186", "0.000183440425174",
        "0.000170328089752", "0.000157790927022", "0" },
};

void ExpectAgreesToTwelveDigits(QString const& text, char const* reference)
{
    SCOPED_TRACE(testing::Message() << "shown " << text.toStdString() << ", reference " << reference);
    double const expected = std::strtod(reference, nullptr);
    if (expected == 0) {
        EXPECT_EQ(text, "0"); // a set cell, not a computed one
        return;
    }
    bool readable = false;
    double const shown = text.toDouble(&readable);
    ASSERT_TRUE(readable);
    double const halfUnit = 0.5 * std::pow(10.0, std::floor(std::log10(std::fabs(expected))) - 11);
    EXPECT_NEAR(shown, expected, halfUnit);
}

struct Measurement {
    char const* name;
    int button;
    std::vector<RowIds const*> const* table;
    std::vector<RowIds const*> const* otherTable;
    // The exact texts of rows U, I and P in the columns RL = 0, RL = 100 and open.
    char const* shown[3][3];
};

Measurement const kMeasurements[] = {
    { "NetworkTable", IDC_MEASURE_NETWORK, &kTableA, &kTableB,
        { { "0", "0.130434782608692", "0.422535211267606" },
            { "1.88679245283018", "1.30434782608692", "0" },
            { "0", "0.000170132325141767", "0" } } },
    { "EquivalentTable", IDC_MEASURE_EQUIVALENT, &kTableB, &kTableA,
        { { "0", "0.130434782608695", "0.422535211267606" },
            { "1.88679245283018", "1.30434782608695", "0" },
            { "0", "0.000170132325141776", "0" } } },
};

class TheveninMeasurement : public TheveninDialog, public testing::WithParamInterface<Measurement> { };

TEST_P(TheveninMeasurement, FillsAllItsCellsAndLeavesEveryOtherField)
{
    auto const& measurement = GetParam();
    EnterWorkedExample();
    Click(m_dialog, IDC_COMPUTE);
    // Stale values in the measured table must all be replaced; the other table keeps what it shows.
    TypeIntoTable(*measurement.table, "123");
    TypeIntoTable(*measurement.otherTable, "7");
    auto const before = Snapshot();

    Click(m_dialog, measurement.button);

    EXPECT_TRUE(m_messages.requests.empty());
    std::vector<int> measured;
    for (int r = 0; r < 3; ++r) {
        RowIds const& row = *(*measurement.table)[r];
        measured.insert(measured.end(), row.begin(), row.end());
        for (int k = 0; k < kLoadSteps; ++k) {
            SCOPED_TRACE(testing::Message() << "row " << r << ", k = " << k);
            ExpectAgreesToTwelveDigits(FieldText(m_dialog, row[k]), kReference[r][k]);
        }
        int const spotColumns[] = { 0, 1, kLoadSteps - 1 };
        for (int c = 0; c < 3; ++c) {
            SCOPED_TRACE(testing::Message() << "row " << r << ", k = " << spotColumns[c]);
            EXPECT_EQ(FieldText(m_dialog, row[spotColumns[c]]), measurement.shown[r][c]);
        }
    }
    for (auto const& [id, text] : before) {
        if (std::ranges::find(measured, id) != measured.end())
            continue;
        SCOPED_TRACE(id);
        EXPECT_EQ(FieldText(m_dialog, id), text);
    }
}

INSTANTIATE_TEST_SUITE_P(, TheveninMeasurement, testing::ValuesIn(kMeasurements),
    [](auto const& info) { return std::string(info.param.name); });

// The tables take the equivalent from the fields, whatever put it there.
TEST_F(TheveninDialog, EquivalentTableUsesTypedUocAndRo)
{
    TypeInto(m_dialog, IDC_UOC, "1");
    TypeInto(m_dialog, IDC_RO, "100");
    Click(m_dialog, IDC_MEASURE_EQUIVALENT);
    EXPECT_EQ(FieldText(m_dialog, IDC_Ub[1]), "0.5");
    EXPECT_EQ(FieldText(m_dialog, IDC_Ib[1]), "5");
    EXPECT_EQ(FieldText(m_dialog, IDC_Pb[1]), "0.0025");
    EXPECT_EQ(FieldText(m_dialog, IDC_Ub[kLoadSteps - 1]), "1");
    EXPECT_EQ(FieldText(m_dialog, IDC_Ib[0]), "0");
    EXPECT_EQ(FieldText(m_dialog, IDC_UOC), "1");
    EXPECT_EQ(FieldText(m_dialog, IDC_ISC), "0");
    EXPECT_EQ(FieldText(m_dialog, IDC_RO), "100");
}

// Before "则有" Uoc and Isc still show 0: the bridge is measured under load, but the short and open
// columns show those zeros rather than anything the table computes itself.
TEST_F(TheveninDialog, NetworkTableBeforeComputeTakesShortAndOpenColumnsFromTheFields)
{
    EnterWorkedExample();
    Click(m_dialog, IDC_MEASURE_NETWORK);
    for (auto const* row : kTableA) {
        EXPECT_EQ(FieldText(m_dialog, (*row)[0]), "0");
        EXPECT_EQ(FieldText(m_dialog, (*row)[kLoadSteps - 1]), "0");
    }
    EXPECT_EQ(FieldText(m_dialog, IDC_Ua[1]), "0.130434782608692");
    EXPECT_EQ(FieldText(m_dialog, IDC_UOC), "0");
}

// The short-circuit cell of a row is read with its row, before the row's other cells, although its
// identifier lies apart: a bad k = 0 cell of row I stops the pass after all of row U and before I(100).
TEST_F(TheveninDialog, ShortCircuitCellIsReadAtTheStartOfItsRow)
{
    TypeInto(m_dialog, IDC_Ua[kLoadSteps - 1], "8");
    TypeInto(m_dialog, IDC_Ia[0], "x");
    TypeInto(m_dialog, IDC_Ia[1], "5");
    Click(m_dialog, IDC_MEASURE_EQUIVALENT);
    ASSERT_EQ(m_messages.requests.size(), 1u);
    EXPECT_TRUE(m_messages.requests[0].text.contains("：“x”不是数值")) << m_messages.requests[0].text.toStdString();
    EXPECT_EQ(QApplication::focusWidget(), Field(m_dialog, IDC_Ia[0]));
    EXPECT_EQ(FieldText(m_dialog, IDC_Ua[kLoadSteps - 1]), "8");
    EXPECT_EQ(FieldText(m_dialog, IDC_Ia[0]), "x");
    EXPECT_EQ(FieldText(m_dialog, IDC_Ia[1]), "5");
}

// Tab goes from "则有" through its results to the two buttons "测量" and then to the tables, row by
// row from the short-circuit column (shown first) on; the circuit picture, first in the
// template, comes round before R1.
TEST_F(TheveninDialog, TabGoesFromTheEquivalentSourceToTheMeasureButtonsThenTheTables)
{
    struct Step {
        FocusStop from, to;
    };
    Step const steps[] = {
        { IDC_R3, IDC_R4 },
        { IDC_U1, IDC_COMPUTE },
        { IDC_COMPUTE, IDC_UOC },
        { IDC_ISC, IDC_RO },
        { IDC_RO, IDC_MEASURE_NETWORK },
        { IDC_MEASURE_NETWORK, IDC_MEASURE_EQUIVALENT },
        { IDC_MEASURE_EQUIVALENT, IDC_Ua[0] },
        { IDC_Ua[0], IDC_Ua[1] },
        { IDC_Ua[kLoadSteps - 1], IDC_Ia[0] },
        { IDC_Pa[kLoadSteps - 1], IDC_Ub[0] },
        { IDC_Ub[0], IDC_Ub[1] },
        { IDC_Pb[kLoadSteps - 1], StaticPicture(137) },
        { StaticPicture(137), IDC_R1 },
    };
    for (auto const& step : steps) {
        SCOPED_TRACE(testing::Message() << step.from.id << " -> " << step.to.id);
        auto* from = step.from.Widget(m_dialog);
        from->setFocus(Qt::OtherFocusReason);
        PressKey(from, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), step.to.Widget(m_dialog));
    }
}

}

// A table cell shows about four characters of a 15-digit result: the whole
// value is in the cell's tooltip and in the text a screen reader reads, and
// only there, not again in its name. A short value needs no tooltip.
TEST_F(TheveninDialog, ACutResultShowsWholeInItsTooltipAndIsReadWholeOnce)
{
    EnterWorkedExample();
    Click(m_dialog, IDC_COMPUTE);
    Click(m_dialog, IDC_MEASURE_NETWORK);
    auto* cut = static_cast<TextField*>(Field(m_dialog, IDC_Ia[1]));
    ASSERT_EQ(cut->text(), "1.30434782608692");
    ASSERT_TRUE(cut->CutsItsText());
    QHelpEvent help(QEvent::ToolTip, cut->rect().center(), cut->mapToGlobal(cut->rect().center()));
    QApplication::sendEvent(cut, &help);
    EXPECT_EQ(QToolTip::text(), cut->text());
    auto* accessible = QAccessible::queryAccessibleInterface(cut);
    ASSERT_NE(accessible, nullptr);
    // Read whole once, as its text; its name is the field's name alone.
    EXPECT_EQ(accessible->text(QAccessible::Name), cut->accessibleName());
    ASSERT_NE(accessible->textInterface(), nullptr);
    EXPECT_EQ(accessible->textInterface()->text(0, accessible->textInterface()->characterCount()), cut->text());
    QToolTip::hideText();

    auto* whole = static_cast<TextField*>(Field(m_dialog, IDC_Ia[7]));
    ASSERT_EQ(whole->text(), "0");
    EXPECT_FALSE(whole->CutsItsText());
    auto* wholeAccessible = QAccessible::queryAccessibleInterface(whole);
    EXPECT_EQ(wholeAccessible->text(QAccessible::Name), whole->accessibleName());
}
