// The experiment-dialog conventions on a small dialog with fields A, B, C and a
// computing button: reading and writing passes, the failure message, focus and
// the keyboard.

#include "test_support.h"

#include "report/rendering.h"

#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

namespace {

enum : int {
    IDD_TEST = 9001,
    IDD_TEST_NO_OK = 9002,
    IDD_TEST_DEFAULT_OK = 9003,
    IDC_A = 1001,
    IDC_B = 1002,
    IDC_C = 1003,
    IDC_COMPUTE = 1010
};

using enum ControlKind;
using namespace ControlStyle;

constexpr ControlTemplate kControls[] = {
    { kNoId, Static, "A=", 7, 9, 15, 8 },
    { IDC_A, Edit, nullptr, 25, 7, 36, 13, TabStop },
    { kNoId, Static, "B=", 7, 26, 15, 8 },
    { IDC_B, Edit, nullptr, 25, 24, 36, 13, TabStop },
    { kNoId, Static, "C=", 7, 43, 15, 8 },
    { IDC_C, Edit, nullptr, 25, 41, 36, 13, TabStop },
    { IDC_COMPUTE, PushButton, "计算结果", 70, 7, 64, 15, TabStop },
};

DialogTemplate const kTestTemplate { IDD_TEST, "Dialog", 160, 60, true, 8, kControls };
DialogTemplate const kTestTemplateNoOk { IDD_TEST_NO_OK, "Dialog", 160, 60, true, 8, kControls };

// The same fields with an OK button that is the default button.
constexpr ControlTemplate kControlsWithOk[] = {
    { IDC_A, Edit, nullptr, 25, 7, 36, 13, TabStop },
    { IDC_B, Edit, nullptr, 25, 24, 36, 13, TabStop },
    { IDC_C, Edit, nullptr, 25, 41, 36, 13, TabStop },
    { IDOK, PushButton, "确定", 70, 7, 64, 15, TabStop | DefaultButton },
};
DialogTemplate const kTestTemplateDefaultOk { IDD_TEST_DEFAULT_OK, "Dialog", 160, 60, true, 8, kControlsWithOk };

class ThreeFieldDialog : public CDialog {
public:
    explicit ThreeFieldDialog(int templateId = IDD_TEST)
        : CDialog(templateId)
    {
    }

    static MessageMap const messageMap;
    MessageMap const* GetMessageMap() const override { return &messageMap; }

    void OnCompute()
    {
        if (!UpdateData(true))
            return;
        ++m_computations;
        UpdateData(false);
    }

    double m_A { 1 };
    double m_B { 2 };
    double m_C { 0.5 };
    int m_computations { 0 };

protected:
    void DoDataExchange(CDataExchange& dx) override
    {
        DDX_Text(dx, IDC_A, m_A);
        DDX_Text(dx, IDC_B, m_B);
        DDX_Text(dx, IDC_C, m_C);
    }
};

MessageMapEntry const kEntries[] = { OnClicked(IDC_COMPUTE, &ThreeFieldDialog::OnCompute) };
MessageMap const ThreeFieldDialog::messageMap { nullptr, kEntries };

// The same dialog whose OK command goes to a handler that does nothing.
class NoOkDialog : public ThreeFieldDialog {
public:
    NoOkDialog()
        : ThreeFieldDialog(IDD_TEST_NO_OK)
    {
    }
    static MessageMap const messageMap;
    MessageMap const* GetMessageMap() const override { return &messageMap; }
    void OnIgnoreOk() { }
};

MessageMapEntry const kNoOkEntries[] = { OnCommand(IDOK, &NoOkDialog::OnIgnoreOk) };
MessageMap const NoOkDialog::messageMap { &ThreeFieldDialog::messageMap, kNoOkEntries };

class DialogConventions : public testing::Test {
protected:
    ScopedTestTemplates m_templates { &kTestTemplate, &kTestTemplateNoOk, &kTestTemplateDefaultOk };
    MessageLog m_messages;
};

TEST_F(DialogConventions, OpeningShowsMembersWithFocusAndSelectionOnFirstField)
{
    ThreeFieldDialog dialog;
    Open(dialog);
    EXPECT_EQ(FieldText(dialog, IDC_A), "1");
    EXPECT_EQ(FieldText(dialog, IDC_B), "2");
    EXPECT_EQ(FieldText(dialog, IDC_C), "0.5");
    EXPECT_EQ(QApplication::focusWidget(), Field(dialog, IDC_A));
    EXPECT_EQ(Field(dialog, IDC_A)->selectedText(), "1");
    EXPECT_EQ(dialog.Widget()->size(), QSize(240, 98)); // 160 x 60 dialog units
}

// A refused field changes nothing: no member takes a value, not even those
// of the fields read before it.
TEST_F(DialogConventions, ReadingPassStopsAtFirstBadFieldAndStoresNothing)
{
    ThreeFieldDialog dialog;
    Open(dialog);
    TypeInto(dialog, IDC_A, "10");
    TypeInto(dialog, IDC_B, "x");
    TypeInto(dialog, IDC_C, "30");

    EXPECT_FALSE(dialog.UpdateData(true));
    ASSERT_EQ(m_messages.requests.size(), 1u);
    EXPECT_EQ(m_messages.requests[0].text, "B：“x”不是数值，请输入一个数，例如 4700 或 4.7k。");
    EXPECT_EQ(m_messages.requests[0].caption, "drel");
    EXPECT_EQ(m_messages.requests[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(m_messages.requests[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(dialog.m_A, 1);
    EXPECT_EQ(dialog.m_B, 2);
    EXPECT_EQ(dialog.m_C, 0.5);
    EXPECT_EQ(dialog.ReadingFailure(), IDC_B);
    EXPECT_EQ(QApplication::focusWidget(), Field(dialog, IDC_B));
    EXPECT_EQ(Field(dialog, IDC_B)->selectedText(), "x");
}

// A press stops at the field it cannot read: nothing is computed or written,
// every field keeps its text as typed, and the message names the field and
// says what was not understood.
struct RefusedText {
    char const* typed;
    char const* message;
};

void PrintTo(RefusedText const& refused, std::ostream* out) { *out << '"' << refused.typed << '"'; }

class RefusedField : public DialogConventions, public testing::WithParamInterface<RefusedText> { };

TEST_P(RefusedField, KeepsEveryTextAndNamesTheField)
{
    ThreeFieldDialog dialog;
    Open(dialog);
    TypeInto(dialog, IDC_A, "3 Ohm");
    TypeInto(dialog, IDC_B, QString::fromUtf8(GetParam().typed));
    TypeInto(dialog, IDC_C, "30");
    Click(dialog, IDC_COMPUTE);

    ASSERT_EQ(m_messages.requests.size(), 1u);
    EXPECT_EQ(m_messages.requests[0].text, QString::fromUtf8(GetParam().message));
    EXPECT_EQ(dialog.m_computations, 0);
    EXPECT_EQ(FieldText(dialog, IDC_A), "3 Ohm");
    EXPECT_EQ(FieldText(dialog, IDC_B), QString::fromUtf8(GetParam().typed));
    EXPECT_EQ(FieldText(dialog, IDC_C), "30");
    EXPECT_EQ(QApplication::focusWidget(), Field(dialog, IDC_B));
    EXPECT_EQ(Field(dialog, IDC_B)->selectedText(), QString::fromUtf8(GetParam().typed));
}

INSTANTIATE_TEST_SUITE_P(Texts, RefusedField,
    testing::Values(RefusedText { "", "B：没有数值，请输入一个数，例如 4700 或 4.7k。" },
        RefusedText { "5,6k", "B：无法识别“5,6k”中的逗号，请写 5.6k 或 5600。" },
        RefusedText { "2,000", "B：无法识别“2,000”中的逗号，请写 2.000 或 2000。" },
        RefusedText { "1 000", "B：无法识别“1 000”中数字之间的空白，请把数字连着写：1000。" },
        RefusedText { "10³", "B：无法识别“10³”中的“³”，请只写一个十进制数，可带前缀和单位，例如 4.7k、1e-6 或 10 μF。" },
        RefusedText { "1.#INF", "B：无法识别“1.#INF”中的“#INF”，请只写一个十进制数，可带前缀和单位，例如 4.7k、1e-6 或 10 μF。" }));

// What the fields show for values that are not finite reads back as the
// value shown, never as the number before a "#".
TEST_F(DialogConventions, NonFiniteTextsReadBackAsShown)
{
    ThreeFieldDialog dialog;
    Open(dialog);
    TypeInto(dialog, IDC_A, "\u2212\u221E");
    TypeInto(dialog, IDC_B, "\u221E");
    TypeInto(dialog, IDC_C, "无定义");
    Click(dialog, IDC_COMPUTE);
    EXPECT_TRUE(m_messages.requests.empty());
    EXPECT_EQ(dialog.m_A, -std::numeric_limits<double>::infinity());
    EXPECT_EQ(dialog.m_B, std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isnan(dialog.m_C));
    EXPECT_EQ(FieldText(dialog, IDC_A), "\u2212\u221E");
    EXPECT_EQ(FieldText(dialog, IDC_B), "\u221E");
    EXPECT_EQ(FieldText(dialog, IDC_C), "无定义");
}

// A press that needs a value that is not finite is refused, naming the field.
TEST_F(DialogConventions, RefusesAPressThatNeedsANonFiniteValue)
{
    ThreeFieldDialog dialog;
    Open(dialog);
    TypeInto(dialog, IDC_B, "1e400");
    ASSERT_TRUE(dialog.UpdateData(true));
    EXPECT_FALSE(dialog.RefuseNotFinite({ IDC_A, IDC_C }));
    EXPECT_TRUE(m_messages.requests.empty());
    EXPECT_TRUE(dialog.RefuseNotFinite({ IDC_C, IDC_B }));
    ASSERT_EQ(m_messages.requests.size(), 1u);
    EXPECT_TRUE(m_messages.requests[0].text.startsWith("B：此栏为 1e400，不是有限的数")) << m_messages.requests[0].text.toStdString();
    EXPECT_EQ(QApplication::focusWidget(), Field(dialog, IDC_B));
}

// Values as engineers type them come back as the number understood; a digit
// group is refused as any unreadable text is, never read as its first group.
TEST_F(DialogConventions, PrefixesAndFullWidthDigitsAreWrittenBackAsTheValueReadAndDigitGroupsRefused)
{
    ThreeFieldDialog dialog;
    Open(dialog);
    TypeInto(dialog, IDC_A, "4.7 kΩ");
    TypeInto(dialog, IDC_B, "１５００");
    TypeInto(dialog, IDC_C, "2,000");
    Click(dialog, IDC_COMPUTE);

    ASSERT_EQ(m_messages.requests.size(), 1u);
    EXPECT_EQ(QApplication::focusWidget(), Field(dialog, IDC_C));
    EXPECT_EQ(FieldText(dialog, IDC_A), "4.7 kΩ");
    EXPECT_EQ(FieldText(dialog, IDC_B), "１５００");
    EXPECT_EQ(FieldText(dialog, IDC_C), "2,000");

    TypeInto(dialog, IDC_C, "2000");
    Click(dialog, IDC_COMPUTE);
    EXPECT_EQ(m_messages.requests.size(), 1u);
    EXPECT_EQ(FieldText(dialog, IDC_A), "4700");
    EXPECT_EQ(FieldText(dialog, IDC_B), "1500");
    EXPECT_EQ(FieldText(dialog, IDC_C), "2000");
}

// A writing pass leaves every field as the dialog writes it (the caret at the
// start, nothing selected, nothing to undo, not modified), whatever the
// student did to it; a field it left untouched and whose text stays is not
// repainted for nothing.
TEST_F(DialogConventions, WritingPassResetsWhatTheStudentDidAndRepaintsOnlyWhatItChanges)
{
    ThreeFieldDialog dialog;
    Open(dialog);
    Click(dialog, IDC_COMPUTE);
    QCoreApplication::processEvents();
    TypeInto(dialog, IDC_A, "1");   // the same text, typed: there is something to undo
    TypeInto(dialog, IDC_C, "0.50"); // reads as 0.5, written back as "0.5"
    Field(dialog, IDC_A)->setFocus();
    Field(dialog, IDC_B)->setSelection(0, 1); // selected, unfocused
    ASSERT_TRUE(Field(dialog, IDC_B)->hasSelectedText());
    ASSERT_TRUE(Field(dialog, IDC_A)->isUndoAvailable());
    dialog.OnCompute(); // from the keyboard's focus: A keeps it
    QCoreApplication::processEvents();

    struct Paints : QObject {
        int count { 0 };
        bool eventFilter(QObject*, QEvent* event) override
        {
            count += event->type() == QEvent::Paint;
            return false;
        }
    } untouched;
    Field(dialog, IDC_C)->installEventFilter(&untouched);
    Field(dialog, IDC_A)->selectAll();
    dialog.OnCompute();
    QCoreApplication::processEvents();
    for (int id : { IDC_A, IDC_B, IDC_C }) {
        SCOPED_TRACE(id);
        auto const* field = Field(dialog, id);
        EXPECT_FALSE(field->hasSelectedText());
        EXPECT_FALSE(field->isUndoAvailable());
        EXPECT_FALSE(field->isModified());
        EXPECT_EQ(field->cursorPosition(), 0);
    }
    EXPECT_EQ(FieldText(dialog, IDC_A), "1");
    EXPECT_EQ(FieldText(dialog, IDC_C), "0.5");
    EXPECT_EQ(untouched.count, 0) << "a field whose text stayed was repainted";
    EXPECT_EQ(dialog.m_computations, 3);
}

// Enter in a number field of a dialog without a default button (every
// experiment) is no command: the dialog stays open, nothing is read, and the
// field keeps its text, whether it reads or not, and the focus.
TEST_F(DialogConventions, EnterInAFieldKeepsTheDialogTheTextAndTheFocus)
{
    struct Press {
        int field;
        char const* text;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    Press const presses[] = {
        { IDC_A, "47", Qt::Key_Return, Qt::NoModifier },
        { IDC_B, "7", Qt::Key_Enter, Qt::KeypadModifier },
        { IDC_C, "abc", Qt::Key_Return, Qt::NoModifier },
        { IDC_A, "", Qt::Key_Enter, Qt::KeypadModifier },
    };
    ThreeFieldDialog dialog;
    Open(dialog);
    for (auto const& press : presses) {
        SCOPED_TRACE(press.text);
        TypeInto(dialog, press.field, press.text);
        PressKey(Field(dialog, press.field), press.key, press.modifiers);
        EXPECT_TRUE(dialog.IsOpen());
        EXPECT_EQ(dialog.Result(), 0);
        EXPECT_EQ(FieldText(dialog, press.field), press.text);
        EXPECT_EQ(QApplication::focusWidget(), Field(dialog, press.field));
    }
    EXPECT_TRUE(m_messages.requests.empty());
    EXPECT_EQ(dialog.m_computations, 0);
    EXPECT_EQ(dialog.m_A, 1);
    EXPECT_EQ(dialog.m_B, 2);
}

// A dialog that shows a default button gets it pressed by Enter in a field,
// as every desktop dialog with one does: here the OK button reads and closes.
TEST_F(DialogConventions, EnterInAFieldPressesTheDefaultButtonWhereThereIsOne)
{
    ThreeFieldDialog dialog(IDD_TEST_DEFAULT_OK);
    Open(dialog);
    TypeInto(dialog, IDC_B, "7");
    PressKey(Field(dialog, IDC_B), Qt::Key_Return);
    EXPECT_FALSE(dialog.IsOpen());
    EXPECT_EQ(dialog.Result(), IDOK);
    EXPECT_EQ(dialog.m_B, 7);
    EXPECT_TRUE(m_messages.requests.empty());
}

TEST_F(DialogConventions, EnterInFieldDoesNothingWhenOkIsMappedToNothing)
{
    NoOkDialog dialog;
    Open(dialog);
    TypeInto(dialog, IDC_A, "not a number");
    PressKey(Field(dialog, IDC_A), Qt::Key_Return);
    EXPECT_TRUE(dialog.IsOpen());
    EXPECT_TRUE(m_messages.requests.empty());
    EXPECT_EQ(FieldText(dialog, IDC_A), "not a number");
}

TEST_F(DialogConventions, EnterOnFocusedButtonPressesIt)
{
    ThreeFieldDialog dialog;
    Open(dialog);
    auto* button = dialog.GetDlgItem(IDC_COMPUTE)->Widget();
    button->setFocus(Qt::TabFocusReason);
    PressKey(button, Qt::Key_Return);
    EXPECT_TRUE(dialog.IsOpen());
    EXPECT_EQ(dialog.m_computations, 1);
}

TEST_F(DialogConventions, EscapeCancelsWithoutReading)
{
    ThreeFieldDialog dialog;
    Open(dialog);
    TypeInto(dialog, IDC_A, "unreadable");
    PressKey(Field(dialog, IDC_A), Qt::Key_Escape);
    EXPECT_FALSE(dialog.IsOpen());
    EXPECT_EQ(dialog.Result(), IDCANCEL);
    EXPECT_TRUE(m_messages.requests.empty());
    EXPECT_EQ(dialog.m_A, 1);
}

TEST_F(DialogConventions, CloseBoxCancels)
{
    ThreeFieldDialog dialog;
    Open(dialog);
    dialog.Widget()->close();
    EXPECT_FALSE(dialog.IsOpen());
    EXPECT_EQ(dialog.Result(), IDCANCEL);
}

TEST_F(DialogConventions, TabMovesInTemplateOrderAndSelectsFieldText)
{
    ThreeFieldDialog dialog;
    Open(dialog);
    std::vector<QWidget*> const order { Field(dialog, IDC_B), Field(dialog, IDC_C),
        dialog.GetDlgItem(IDC_COMPUTE)->Widget(), Field(dialog, IDC_A) };
    for (QWidget* expected : order) {
        PressKey(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), expected);
        if (auto* field = qobject_cast<QLineEdit*>(expected)) {
            EXPECT_EQ(field->selectedText(), field->text());
        }
    }
    PressKey(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), dialog.GetDlgItem(IDC_COMPUTE)->Widget());
}

TEST_F(DialogConventions, ButtonsAreNeverDefault)
{
    ThreeFieldDialog dialog;
    Open(dialog);
    auto* button = qobject_cast<QPushButton*>(dialog.GetDlgItem(IDC_COMPUTE)->Widget());
    EXPECT_FALSE(button->autoDefault());
    EXPECT_FALSE(button->isDefault());
}

// A context menu is a child of the dialog's window while its item runs; every
// control, with an identifier or without, is still found by its template entry.
TEST_F(DialogConventions, ControlsAreFoundByTheirTemplateEntryWhileAMenuIsOverTheDialog)
{
    ThreeFieldDialog dialog;
    Open(dialog);
    QMenu menu(dialog.Widget());
    for (auto const& control : kControls) {
        QWidget* widget = dialog.ControlWidget(control);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(dialog.ControlOf(widget), &control);
        if (control.id != kNoId) {
            EXPECT_EQ(widget, dialog.GetDlgItem(control.id)->Widget());
        }
        EXPECT_FALSE(GrabControl(dialog, control).isNull());
    }
    EXPECT_EQ(dialog.ControlOf(&menu), nullptr);
}

TEST_F(DialogConventions, DoModalReturnsWhenTheDialogEnds)
{
    ThreeFieldDialog dialog;
    QTimer::singleShot(0, [] { QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape); });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

}
