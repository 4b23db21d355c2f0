// The Kirchhoff's-laws dialog driven as a student would: typing, pressing the
// two "计算结果" buttons, Enter, Esc and Tab.

#include "experiments/kirchhoff/kirchhoff_dialog.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <span>
#include <vector>

using namespace kirchhoff;

namespace {

constexpr int kCircuitAInputs[] = { IDC_R1A, IDC_R2A, IDC_R3A, IDC_U1A, IDC_U2, IDC_U3 };
constexpr int kCircuitAResults[] = { IDC_I1A, IDC_I2A, IDC_I3A, IDC_I4A, IDC_I5A, IDC_I6A };
constexpr int kCircuitBInputs[] = { IDC_R1B, IDC_R2B, IDC_R3B, IDC_R4, IDC_R5, IDC_R6, IDC_U1B };
constexpr int kCircuitBResults[] = { IDC_I1B, IDC_I2B, IDC_I3B, IDC_I4B, IDC_I5B, IDC_I6B };

// Every field and button in the order Tab visits them.
constexpr int kTabOrder[] = { IDC_R1A, IDC_R2A, IDC_R3A, IDC_U1A, IDC_U2, IDC_U3, IDC_I1A, IDC_I2A, IDC_I3A,
    IDC_I4A, IDC_I5A, IDC_I6A, IDC_COMPUTE_A, IDC_R1B, IDC_R2B, IDC_R3B, IDC_R4, IDC_R5, IDC_R6, IDC_U1B, IDC_I1B,
    IDC_I2B, IDC_I3B, IDC_I4B, IDC_I5B, IDC_I6B, IDC_COMPUTE_B };

class KirchhoffDialog : public testing::Test {
protected:
    void SetUp() override { Open(m_dialog); }

    void Type(std::span<int const> ids, std::vector<char const*> const& texts)
    {
        ASSERT_EQ(texts.size(), ids.size());
        for (std::size_t i = 0; i < ids.size(); ++i)
            TypeInto(m_dialog, ids[i], texts[i]);
    }

    void ExpectShown(std::span<int const> ids, std::vector<char const*> const& texts)
    {
        ASSERT_EQ(texts.size(), ids.size());
        for (std::size_t i = 0; i < ids.size(); ++i)
            EXPECT_EQ(FieldText(m_dialog, ids[i]), texts[i]) << "field " << ids[i];
    }

    MessageLog m_messages;
    CMydlg1 m_dialog;
};

TEST_F(KirchhoffDialog, OpensWithZeroEverywhereAndFocusOnCircuitAR1)
{
    for (int id : kTabOrder) {
        if (Field(m_dialog, id)) {
            EXPECT_EQ(FieldText(m_dialog, id), "0") << "field " << id;
        }
    }
    EXPECT_EQ(QApplication::focusWidget(), Field(m_dialog, IDC_R1A));
}

// The two circuit pictures come last in the template: Tab reaches them after
// circuit b, for their context menus.
TEST_F(KirchhoffDialog, TabVisitsCircuitAThenCircuitB)
{
    std::vector<FocusStop> order(std::begin(kTabOrder), std::end(kTabOrder));
    order.push_back(StaticPicture(131));
    order.push_back(StaticPicture(132));
    ExpectTabOrder(m_dialog, order);
}

// Worked examples: circuit a's node voltages are the sources themselves; circuit b's
// are V1 = 0.695187165775401 and V2 = 0.855614973262032 for R1..R6 = 1..6, U1 = 10.
// Distinct inputs make any swapped field, argument or result show up.
struct Computation {
    char const* name;
    bool circuitA;
    std::vector<char const*> inputs;
    std::vector<char const*> results;
};

void PrintTo(Computation const& computation, std::ostream* out) { *out << computation.name; }

class KirchhoffComputation : public KirchhoffDialog, public testing::WithParamInterface<Computation> { };

TEST_P(KirchhoffComputation, ButtonShowsItsCircuitsCurrentsAndLeavesTheOtherCircuit)
{
    Computation const& c = GetParam();
    if (c.circuitA)
        Type(kCircuitAInputs, c.inputs);
    else
        Type(kCircuitBInputs, c.inputs);

    Click(m_dialog, c.circuitA ? IDC_COMPUTE_A : IDC_COMPUTE_B);

    EXPECT_TRUE(m_messages.requests.empty());
    std::vector<char const*> const zeros(6, "0");
    if (c.circuitA) {
        ExpectShown(kCircuitAInputs, c.inputs);
        ExpectShown(kCircuitAResults, c.results);
        ExpectShown(kCircuitBResults, zeros);
    } else {
        ExpectShown(kCircuitBInputs, c.inputs);
        ExpectShown(kCircuitBResults, c.results);
        ExpectShown(kCircuitAResults, zeros);
    }
}

INSTANTIATE_TEST_SUITE_P(WorkedExamples, KirchhoffComputation,
    testing::Values(
        Computation { "CircuitA", true, { "10", "20", "30", "5", "12", "3" },
            { "0.7", "-0.45", "-0.0666666666666667", "-0.633333333333333", "1.15", "-0.516666666666667" } },
        Computation { "CircuitB", false, { "1", "2", "3", "4", "5", "6", "10" },
            { "0.695187165775401", "0.427807486631016", "-0.053475935828877", "0.641711229946524",
                "0.481283422459893", "1.12299465240642" } }),
    [](testing::TestParamInfo<Computation> const& info) { return info.param.name; });

// With every field 0 circuit a's zero resistances join its ideal sources in
// parallel, which no circuit can be: refused with the reason, nothing
// written. Circuit b is all shorts without a source: no current flows.
TEST_F(KirchhoffDialog, ComputingAtOnceRefusesCircuitAAndFindsNoCurrentInCircuitB)
{
    std::vector<char const*> const zeros(6, "0");
    Click(m_dialog, IDC_COMPUTE_A);
    ASSERT_EQ(m_messages.requests.size(), 1u);
    EXPECT_EQ(m_messages.requests[0].text, "电阻R1为零时，电压源U1和U2直接并联成回路：理想电压源不能并联，这样的电路不存在。");
    ExpectShown(kCircuitAResults, zeros);

    Click(m_dialog, IDC_COMPUTE_B);
    EXPECT_EQ(m_messages.requests.size(), 1u);
    ExpectShown(kCircuitBResults, zeros);
}

// Circuit b with a zero resistance: the written expression divides by it,
// the circuit does not. The currents of R3 = 0 (nodes 1 and 2 joined) agree
// with ngspice's operating point (R3 a 0 V source): I1 = 0.75,
// I2 = 0.375 A. A circuit that shorts the source is refused.
TEST_F(KirchhoffDialog, CircuitBComputesAZeroResistanceAndRefusesAShortedSource)
{
    Type(kCircuitBInputs, { "1", "2", "0", "4", "5", "6", "10" });
    Click(m_dialog, IDC_COMPUTE_B);
    ASSERT_TRUE(m_messages.requests.empty());
    EXPECT_NEAR(FieldText(m_dialog, IDC_I1B).toDouble(), 0.75, 1e-12);
    EXPECT_NEAR(FieldText(m_dialog, IDC_I2B).toDouble(), 0.375, 1e-12);

    Type(kCircuitBInputs, { "0", "2", "3", "0", "5", "0", "10" });
    Click(m_dialog, IDC_COMPUTE_B);
    ASSERT_EQ(m_messages.requests.size(), 1u);
    EXPECT_EQ(m_messages.requests[0].text, "电压源U1经零电阻短接成回路：理想电压源不能短接，这样的电路不存在，请检查各个电阻。");
    EXPECT_NEAR(FieldText(m_dialog, IDC_I1B).toDouble(), 0.75, 1e-12);

    Type(kCircuitBInputs, { "-1", "2", "3", "4", "5", "6", "10" });
    Click(m_dialog, IDC_COMPUTE_B);
    ASSERT_EQ(m_messages.requests.size(), 2u);
    EXPECT_EQ(m_messages.requests[1].text, "电阻R1不能为负。");
}

// A bad circuit a field stops circuit b's press too: nothing is computed or
// written, and every text typed stays.
TEST_F(KirchhoffDialog, UnreadableCircuitAFieldStopsThePressAndKeepsEveryText)
{
    std::vector<char const*> const previousInputs { "1", "1", "1", "1", "1", "1", "1" };
    Type(kCircuitBInputs, previousInputs);
    Click(m_dialog, IDC_COMPUTE_B);
    ASSERT_TRUE(m_messages.requests.empty());

    TypeInto(m_dialog, IDC_R1A, "R1");
    std::vector<char const*> const typed { "1", "2", "3", "4", "5", "6", "10" };
    Type(kCircuitBInputs, typed);
    Click(m_dialog, IDC_COMPUTE_B);

    ASSERT_EQ(m_messages.requests.size(), 1u);
    EXPECT_EQ(m_messages.requests[0].text, "电路(a) R1：“R1”不是数值，请输入一个数，例如 4700 或 4.7k。");
    EXPECT_EQ(QApplication::focusWidget(), Field(m_dialog, IDC_R1A));
    EXPECT_EQ(FieldText(m_dialog, IDC_R1A), "R1");
    ExpectShown(kCircuitBInputs, typed);
    ExpectShown(kCircuitBResults, { "0.25", "0.25", "0", "0.25", "0.25", "0.5" });
}

// A unit that contradicts the field's is refused with both units named; the
// field's own unit, as a sign, is read.
TEST_F(KirchhoffDialog, AUnitOfAnotherQuantityIsRefusedAndTheFieldsOwnIsRead)
{
    Type(kCircuitAInputs, { "10 mA", "20", "30", "5", "12", "3" });
    Click(m_dialog, IDC_COMPUTE_A);
    ASSERT_EQ(m_messages.requests.size(), 1u);
    EXPECT_EQ(m_messages.requests[0].text, "电路(a) R1：“10 mA”的单位 mA 不是此栏的单位 欧，请写以 欧 为单位的数值。");
    EXPECT_EQ(FieldText(m_dialog, IDC_R1A), "10 mA");
    TypeInto(m_dialog, IDC_R1A, "0.01 k\u2126");
    Click(m_dialog, IDC_COMPUTE_A);
    EXPECT_EQ(m_messages.requests.size(), 1u);
    EXPECT_EQ(FieldText(m_dialog, IDC_R1A), "10");
    EXPECT_EQ(FieldText(m_dialog, IDC_I1A), "0.7");
}

// A value too large for a double shows "∞" after a press of the other
// circuit, reads back as ∞, and refuses its own circuit's press by name.
TEST_F(KirchhoffDialog, AnInfiniteValueIsShownAndRefusedByName)
{
    Type(kCircuitAInputs, { "1e400", "20", "30", "5", "12", "3" });
    Click(m_dialog, IDC_COMPUTE_A);
    ASSERT_EQ(m_messages.requests.size(), 1u);
    EXPECT_TRUE(m_messages.requests[0].text.startsWith("电路(a) R1：此栏为 1e400，不是有限的数")) << m_messages.requests[0].text.toStdString();
    Click(m_dialog, IDC_COMPUTE_B);
    EXPECT_EQ(FieldText(m_dialog, IDC_R1A), "\u221E");
    Click(m_dialog, IDC_COMPUTE_A);
    ASSERT_EQ(m_messages.requests.size(), 2u);
    EXPECT_TRUE(m_messages.requests[1].text.startsWith("电路(a) R1：此栏为 \u221E，不是有限的数")) << m_messages.requests[1].text.toStdString();
    ExpectShown(kCircuitAResults, std::vector<char const*>(6, "0"));
}

// A student "confirms" a value with Enter: the dialog and the value stay.
TEST_F(KirchhoffDialog, EnterInAFieldKeepsTheDialogAndTheText)
{
    TypeInto(m_dialog, IDC_R1A, "47");
    PressKey(Field(m_dialog, IDC_R1A), Qt::Key_Return);
    EXPECT_TRUE(m_dialog.IsOpen());
    EXPECT_EQ(FieldText(m_dialog, IDC_R1A), "47");
    EXPECT_EQ(QApplication::focusWidget(), Field(m_dialog, IDC_R1A));
    EXPECT_TRUE(m_messages.requests.empty());
}

TEST_F(KirchhoffDialog, EscapeClosesAtOnceWithoutReading)
{
    TypeInto(m_dialog, IDC_U2, "abc");
    PressKey(Field(m_dialog, IDC_U2), Qt::Key_Escape);
    EXPECT_FALSE(m_dialog.IsOpen());
    EXPECT_EQ(m_dialog.Result(), IDCANCEL);
    EXPECT_TRUE(m_messages.requests.empty());
}

}
