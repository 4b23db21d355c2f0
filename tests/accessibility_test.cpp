// What a screen reader says about the experiment dialogs: each number field is
// named by the label a sighted student reads beside it, a table cell also by
// its column, and curve panels and pictures are described. Everything is read
// back through Qt's accessibility interface, the one an assistive technology
// queries, on the real templates.

#include "experiment_dialogs.h"
#include "test_support.h"

#include <QAccessible>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QLabel>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <utility>
#include <vector>

namespace {

constexpr int kExperiments[] = { kirchhoff::IDD_KIRCHHOFF, resonance::IDD_RESONANCE, thevenin::IDD_THEVENIN,
    first_order::IDD_FIRST_ORDER, second_order::IDD_SECOND_ORDER, impulse::IDD_IMPULSE };

QString Spoken(QWidget* widget, QAccessible::Text text)
{
    auto* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(text) : QStringLiteral("<not accessible>");
}

struct Announcement {
    char const* name;
    int dialog;
    int control;
    char const* accessibleName;
    char const* description;
};

void PrintTo(Announcement const& announcement, std::ostream* out) { *out << announcement.name; }

class ControlAnnouncement : public testing::TestWithParam<Announcement> { };

TEST_P(ControlAnnouncement, SaysWhatTheStudentReadsBesideIt)
{
    auto const& expected = GetParam();
    MessageLog messages;
    auto dialog = MakeExperiment(expected.dialog);
    Open(*dialog);
    auto* item = dialog->GetDlgItem(expected.control);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(Spoken(item->Widget(), QAccessible::Name), QString::fromUtf8(expected.accessibleName));
    EXPECT_EQ(Spoken(item->Widget(), QAccessible::Description), QString::fromUtf8(expected.description));
}

// The rows name the cases that could go wrong: a label two units off its
// field's row (Kirchhoff U3 sits just below U2), a unit label on the field's
// right ("欧"), a unit inside the label ("电感L（H）"), a button as the label,
// table cells far from their row label, fields and buttons alike in two
// circuits or tables, buttons alike but for the radio button or caption on
// their row, and a panel with a button but no label above it.
Announcement const kAnnouncements[] = {
    { "KirchhoffCircuitAR1", kirchhoff::IDD_KIRCHHOFF, kirchhoff::IDC_R1A, "电路(a) R1（欧）", "" },
    { "KirchhoffCircuitAU3BelowU2", kirchhoff::IDD_KIRCHHOFF, kirchhoff::IDC_U3, "电路(a) U3（伏）", "" },
    { "KirchhoffCircuitAResultI1", kirchhoff::IDD_KIRCHHOFF, kirchhoff::IDC_I1A, "电路(a) R1上电流I1（安）", "" },
    { "KirchhoffCircuitBR1", kirchhoff::IDD_KIRCHHOFF, kirchhoff::IDC_R1B, "电路(b) R1（欧）", "" },
    { "KirchhoffCircuitBResultI6", kirchhoff::IDD_KIRCHHOFF, kirchhoff::IDC_I6B, "电路(b) R6上电流I6（安）", "" },
    { "KirchhoffCircuitBButton", kirchhoff::IDD_KIRCHHOFF, kirchhoff::IDC_COMPUTE_B, "电路(b) 计算结果", "" },
    { "TheveninUoc", thevenin::IDD_THEVENIN, thevenin::IDC_UOC, "Uoc（伏）", "" },
    { "TheveninRo", thevenin::IDD_THEVENIN, thevenin::IDC_RO, "Ro（欧）", "" },
    { "TheveninTableAShortCircuitU", thevenin::IDD_THEVENIN, thevenin::IDC_Ua[0], "图(a) U(v)，RL=0Ω", "0" },
    { "TheveninTableAIAt300Ohms", thevenin::IDD_THEVENIN, thevenin::IDC_Ia[3], "图(a) I(mA)，RL=300Ω", "300" },
    { "TheveninTableBOpenCircuitP", thevenin::IDD_THEVENIN, thevenin::IDC_Pb[7], "图(b) P(W)，RL=∞", "∞" },
    { "TheveninSecondMeasureButton", thevenin::IDD_THEVENIN, thevenin::IDC_MEASURE_EQUIVALENT, "图(b) 测量", "" },
    { "ResonanceOmega0WithItsUnitLabel", resonance::IDD_RESONANCE, resonance::IDC_OMEGA0, "谐振角频率ω0（rad/s）", "" },
    { "ResonanceQualityFactorHasNoUnit", resonance::IDD_RESONANCE, resonance::IDC_Q, "品质因素Q", "" },
    { "ResonanceCurrentAfterItsButton", resonance::IDD_RESONANCE, resonance::IDC_I, "则电流值（安）", "" },
    { "ResonanceOmegaInRadiansPerSecond", resonance::IDD_RESONANCE, resonance::IDC_OMEGA,
        "输出电压角频率ω（rad/s）", "" },
    { "FirstOrderInductance", first_order::IDD_FIRST_ORDER, first_order::IDC_L, "电感L（H）", "" },
    { "FirstOrderUs2", first_order::IDD_FIRST_ORDER, first_order::IDC_US2, "Us2（伏）", "" },
    { "FirstOrderCaptionBoxItOpensOn", first_order::IDD_FIRST_ORDER, first_order::IDC_LEFT_CAPTION, "左侧曲线标题", "" },
    { "FirstOrderGoByItsCurve", first_order::IDD_FIRST_ORDER, first_order::IDC_GO_ZERO_INPUT_INDUCTOR,
        "GO：零输入响应 电感电流 i_L", "" },
    { "FirstOrderRadioWithItsGroup", first_order::IDD_FIRST_ORDER, first_order::IDC_FULL_RESPONSE,
        "请选择实验电路：一阶电路全响应", "" },
    { "SecondOrderGoByItsRadioButton", second_order::IDD_SECOND_ORDER, second_order::IDC_GO_CRITICAL,
        "GO：二阶电路临界", "" },
    { "ImpulseResistance", impulse::IDD_IMPULSE, impulse::IDC_R, "电阻R（欧）", "" },
    { "ImpulseSecondSimulateByItsCaption", impulse::IDD_IMPULSE, impulse::IDC_PLOT_INDUCTOR_VOLTAGE,
        "仿真：电感上电压随时间变化曲线", "" },
    { "ImpulseCurrentPanel", impulse::IDD_IMPULSE, impulse::IDC_CURRENT_PANEL, "电流随时间变化曲线", "尚未绘制曲线" },
    { "ImpulseVoltagePanel", impulse::IDD_IMPULSE, impulse::IDC_INDUCTOR_VOLTAGE_PANEL, "电感上电压随时间变化曲线",
        "尚未绘制曲线" },
    { "ResonancePanelUnderAButton", resonance::IDD_RESONANCE, resonance::IDC_CURVE_PANEL, "曲线图", "尚未绘制曲线" },
    { "FirstOrderLeftPanelUnderItsCaptionField", first_order::IDD_FIRST_ORDER, first_order::IDC_LEFT_PANEL,
        "左侧曲线图", "尚未绘制曲线" },
    { "FirstOrderPicturePlaceholder", first_order::IDD_FIRST_ORDER, first_order::IDC_CIRCUIT_PICTURE, "电路图",
        "尚未选择电路" },
    { "SecondOrderPicturePlaceholder", second_order::IDD_SECOND_ORDER, second_order::IDC_CIRCUIT_PICTURE, "电路图",
        "尚未选择电路" },
};

INSTANTIATE_TEST_SUITE_P(Dialogs, ControlAnnouncement, testing::ValuesIn(kAnnouncements),
    [](auto const& info) { return std::string(info.param.name); });

// The template's pictures have no control number; each is named and
// described from its own picture text.
TEST(PictureAnnouncement, EachPictureByWhatItDraws)
{
    struct Case {
        int dialog;
        QStringList names;
        char const* element; // something its description must mention
    };
    Case const cases[] = {
        { kirchhoff::IDD_KIRCHHOFF, { "电路图：电路(a)", "电路图：电路(b)" }, "R6" },
        { resonance::IDD_RESONANCE, { "电路图：RLC串联谐振电路" }, "顺时针" },
        { thevenin::IDD_THEVENIN, { "电路图：有源二端网络与戴维南等效电路" }, "Uoc" },
        { impulse::IDD_IMPULSE, { "电路图：RL冲激响应电路" }, "δ(t)" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.dialog);
        MessageLog messages;
        auto dialog = MakeExperiment(c.dialog);
        Open(*dialog);
        QStringList named;
        QString descriptions;
        for (auto* label : dialog->Widget()->findChildren<QLabel*>())
            if (!label->pixmap().isNull()) {
                named << Spoken(label, QAccessible::Name);
                descriptions += Spoken(label, QAccessible::Description);
            }
        EXPECT_EQ(named, c.names);
        EXPECT_TRUE(descriptions.contains(QString::fromUtf8(c.element))) << descriptions.toStdString();
    }
}

// A placeholder is named after the circuit a radio button painted on it.
TEST(PictureAnnouncement, PlaceholderFollowsTheChosenCircuit)
{
    MessageLog messages;
    CMyDlg5 dialog;
    Open(dialog);
    Click(dialog, second_order::IDC_OVERDAMPED);
    QWidget* placeholder = dialog.GetDlgItem(second_order::IDC_CIRCUIT_PICTURE)->Widget();
    EXPECT_EQ(Spoken(placeholder, QAccessible::Name), QStringLiteral("电路图：二阶电路过阻尼"));
    EXPECT_TRUE(Spoken(placeholder, QAccessible::Description).contains(QStringLiteral("t = 0")));
    // An image, not a line of text: a screen reader says its description too.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(placeholder)->role(), QAccessible::Graphic);
    // The radio button hears what it showed.
    EXPECT_EQ(Spoken(dialog.GetDlgItem(second_order::IDC_OVERDAMPED)->Widget(), QAccessible::Description),
        QStringLiteral("结果：电路图：二阶电路过阻尼"));
}

// A template whose label stands a little too far from its field would leave
// the student typing into a field the screen reader cannot name; two controls
// of one name cannot be told apart by ear.
TEST(FocusAnnouncement, EveryFocusableControlOfEveryExperimentHasANameOfItsOwn)
{
    for (int id : kExperiments) {
        SCOPED_TRACE(id);
        MessageLog messages;
        auto dialog = MakeExperiment(id);
        Open(*dialog);
        QStringList names;
        for (auto* widget : dialog->Widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (widget->focusPolicy() == Qt::NoFocus)
                continue;
            QString const name = Spoken(widget, QAccessible::Name);
            EXPECT_FALSE(name.isEmpty()) << widget->metaObject()->className();
            EXPECT_FALSE(names.contains(name)) << name.toStdString();
            names << name;
        }
    }
}

// Each dialog is heard and titled by its experiment.
TEST(DialogAnnouncement, EachExperimentByItsTitle)
{
    std::pair<int, char const*> const titles[] = {
        { kirchhoff::IDD_KIRCHHOFF, "实验一 KL定律的验证" },
        { thevenin::IDD_THEVENIN, "实验二 戴维南定理的验证" },
        { first_order::IDD_FIRST_ORDER, "实验三 一阶电路的响应" },
        { second_order::IDD_SECOND_ORDER, "实验四 二阶电路的响应" },
        { resonance::IDD_RESONANCE, "实验五 串联谐振电路" },
        { impulse::IDD_IMPULSE, "实验六 冲激响应" },
    };
    for (auto const& [id, title] : titles) {
        MessageLog messages;
        auto dialog = MakeExperiment(id);
        Open(*dialog);
        EXPECT_EQ(Spoken(dialog->Widget(), QAccessible::Name), QString::fromUtf8(title));
        EXPECT_EQ(dialog->Widget()->windowTitle(), QString::fromUtf8(title));
    }
}

// Fields a dialog only writes are read-only to a screen reader, but stay
// editable for the student's hands, as every field is, except those the
// template makes not editable (实验四's results), read-only to both.
TEST(FieldAnnouncement, ResultFieldsAreReadOnlyToAssistiveTechnology)
{
    struct Case {
        int dialog;
        int field;
        bool result;
        bool editable = true;
    };
    Case const cases[] = {
        { kirchhoff::IDD_KIRCHHOFF, kirchhoff::IDC_R1A, false },
        { kirchhoff::IDD_KIRCHHOFF, kirchhoff::IDC_I3B, true },
        { thevenin::IDD_THEVENIN, thevenin::IDC_UOC, false }, // read back by "测量"
        { thevenin::IDD_THEVENIN, thevenin::IDC_Pb[7], true },
        { resonance::IDD_RESONANCE, resonance::IDC_OMEGA0, false }, // read back by "仿真"
        { resonance::IDD_RESONANCE, resonance::IDC_IMAX, true },
        { second_order::IDD_SECOND_ORDER, second_order::IDC_L, false },
        { second_order::IDD_SECOND_ORDER, second_order::IDC_ALPHA, true, false },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.field);
        MessageLog messages;
        auto dialog = MakeExperiment(c.dialog);
        Open(*dialog);
        auto* field = Field(*dialog, c.field);
        auto const state = QAccessible::queryAccessibleInterface(field)->state();
        EXPECT_EQ(bool(state.readOnly), c.result);
        EXPECT_EQ(bool(state.editable), !c.result);
        EXPECT_EQ(field->isReadOnly(), !c.editable);
    }
}

// ---- The number field's text, as a screen reader asks for it ----------

struct Piece {
    QString text;
    int start;
    int end;
    bool operator==(Piece const&) const = default;
};

void PrintTo(Piece const& piece, std::ostream* out)
{
    *out << '"' << piece.text.toStdString() << "\" [" << piece.start << ", " << piece.end << ')';
}

class NumberFieldText : public testing::Test {
protected:
    void SetUp() override
    {
        Open(m_dialog);
        m_field = Field(m_dialog, resonance::IDC_R);
        m_text = QAccessible::queryAccessibleInterface(m_field)->textInterface();
        ASSERT_NE(m_text, nullptr);
    }
    void TearDown() override { m_dialog.EndDialog(IDCANCEL); }

    enum class Query { At, Before, After };
    // The field's answer, or that of another text interface.
    Piece Ask(Query query, int offset, QAccessible::TextBoundaryType boundary,
        QAccessibleTextInterface* other = nullptr) const
    {
        auto* text = other ? other : m_text;
        Piece piece { {}, -2, -2 };
        switch (query) {
        case Query::At:
            piece.text = text->textAtOffset(offset, boundary, &piece.start, &piece.end);
            break;
        case Query::Before:
            piece.text = text->textBeforeOffset(offset, boundary, &piece.start, &piece.end);
            break;
        case Query::After:
            piece.text = text->textAfterOffset(offset, boundary, &piece.start, &piece.end);
            break;
        }
        return piece;
    }

    MessageLog m_messages;
    CMyDlg2 m_dialog;
    QLineEdit* m_field { nullptr };
    QAccessibleTextInterface* m_text { nullptr };
};

// Qt's own interface never came back from the word at the end of the text,
// and cut the last character off the line read when a field takes the focus.
TEST_F(NumberFieldText, TheEndOfTheTextAnswersAtOnceAndTheLineIsWhole)
{
    m_field->setText(QStringLiteral("10"));
    EXPECT_EQ(Ask(Query::At, 2, QAccessible::WordBoundary), (Piece { "10", 0, 2 }));
    EXPECT_EQ(Ask(Query::At, 0, QAccessible::LineBoundary), (Piece { "10", 0, 2 }));
    EXPECT_EQ(Ask(Query::At, 2, QAccessible::LineBoundary), (Piece { "10", 0, 2 }));
    EXPECT_EQ(Ask(Query::At, 2, QAccessible::CharBoundary), (Piece { "", 2, 2 }));
    EXPECT_EQ(Ask(Query::Before, 2, QAccessible::CharBoundary), (Piece { "0", 1, 2 }));
    m_field->setText(QStringLiteral("1e-007"));
    EXPECT_EQ(Ask(Query::At, 6, QAccessible::LineBoundary), (Piece { "1e-007", 0, 6 }));
    EXPECT_EQ(Ask(Query::At, 3, QAccessible::WordBoundary), (Piece { "1e-007", 0, 6 }));
}

TEST_F(NumberFieldText, WordsAreRunsOfCharactersWithTheBlanksAfterThem)
{
    m_field->setText(QStringLiteral(" 3 Ohm"));
    EXPECT_EQ(Ask(Query::At, 0, QAccessible::WordBoundary), (Piece { " ", 0, 1 }));
    EXPECT_EQ(Ask(Query::At, 2, QAccessible::WordBoundary), (Piece { "3 ", 1, 3 }));
    EXPECT_EQ(Ask(Query::After, 1, QAccessible::WordBoundary), (Piece { "Ohm", 3, 6 }));
    EXPECT_EQ(Ask(Query::Before, 4, QAccessible::WordBoundary), (Piece { "3 ", 1, 3 }));
    EXPECT_EQ(Ask(Query::After, 4, QAccessible::WordBoundary), (Piece { "", 6, 6 }));
    EXPECT_EQ(Ask(Query::Before, 0, QAccessible::WordBoundary), (Piece { "", 0, 0 }));
}

// Every query at every offset and boundary, on the texts a field shows:
// each answer is the text between the offsets it gives, holds the offset,
// and its neighbours meet it.
TEST_F(NumberFieldText, EveryQueryAtEveryOffsetAgreesWithTheText)
{
    QAccessible::TextBoundaryType const boundaries[] = { QAccessible::CharBoundary, QAccessible::WordBoundary,
        QAccessible::SentenceBoundary, QAccessible::ParagraphBoundary, QAccessible::LineBoundary,
        QAccessible::NoBoundary };
    for (QString const text : { "", "0", "10", "1e-007", "-1.#IND", "0.333333333333333", "3 Ohm", "  5  ", "电阻 5", "李𠀀华 5" }) {
        m_field->setText(text);
        int const length = int(text.size());
        ASSERT_EQ(m_text->characterCount(), length);
        for (auto boundary : boundaries) {
            for (int offset = 0; offset <= length; ++offset) {
                SCOPED_TRACE(testing::Message() << '"' << text.toStdString() << "\" boundary " << boundary
                                                << " offset " << offset);
                Piece const at = Ask(Query::At, offset, boundary);
                EXPECT_EQ(at.text, text.mid(at.start, at.end - at.start));
                if (offset < length) {
                    EXPECT_LE(at.start, offset);
                    EXPECT_GT(at.end, offset);
                } else if (boundary != QAccessible::CharBoundary && length > 0) {
                    EXPECT_EQ(at.end, length); // the last piece, which the caret stands after
                    EXPECT_FALSE(at.text.isEmpty());
                }
                Piece const before = Ask(Query::Before, offset, boundary);
                Piece const after = Ask(Query::After, offset, boundary);
                EXPECT_EQ(before.text, text.mid(before.start, before.end - before.start));
                EXPECT_EQ(after.text, text.mid(after.start, after.end - after.start));
                if (!before.text.isEmpty()) {
                    EXPECT_EQ(before.end, at.start);
                }
                if (!after.text.isEmpty()) {
                    EXPECT_EQ(after.start, at.end);
                }
            }
            // Outside the text nothing is answered.
            EXPECT_EQ(Ask(Query::At, length + 1, boundary), (Piece { "", -1, -1 }));
            EXPECT_EQ(Ask(Query::Before, -5, boundary), (Piece { "", -1, -1 }));
        }
    }
}

// A character is one as the student sees it, as Qt's own line edit answers:
// a surrogate pair (a rare name character such as 𠀀) or a letter with its
// accent is never cut in two. Offsets stay UTF-16 units, as Qt's.
TEST_F(NumberFieldText, ACharacterIsOneAsQtsOwnLineEditCountsIt)
{
    QLineEdit plain;
    auto* own = QAccessible::queryAccessibleInterface(&plain)->textInterface();
    ASSERT_NE(own, nullptr);
    for (QString const& text : { QStringLiteral("a𠀀b c"), QStringLiteral("𠀀𠀀"), QStringLiteral("李𠀀华 5"),
             QString::fromUtf8("e\xCC\x81 5") }) {
        m_field->setText(text);
        plain.setText(text);
        ASSERT_EQ(m_text->characterCount(), own->characterCount());
        for (int offset = 0; offset < int(text.size()); ++offset)
            for (auto query : { Query::At, Query::Before, Query::After }) {
                SCOPED_TRACE(testing::Message() << '"' << text.toStdString() << "\" query " << int(query) << " offset " << offset);
                Piece const theirs = Ask(query, offset, QAccessible::CharBoundary, own);
                Piece const ours = Ask(query, offset, QAccessible::CharBoundary);
                // Where Qt's has nothing (past either end) it says so its own way.
                if (theirs.text.isEmpty()) {
                    EXPECT_TRUE(ours.text.isEmpty());
                } else {
                    EXPECT_EQ(ours, theirs);
                }
            }
    }
    m_field->setText(QStringLiteral("a𠀀b"));
    EXPECT_EQ(Ask(Query::At, 2, QAccessible::CharBoundary), (Piece { "𠀀", 1, 3 }));
    EXPECT_EQ(Ask(Query::Before, 3, QAccessible::CharBoundary), (Piece { "𠀀", 1, 3 }));
}

TEST_F(NumberFieldText, EditsThroughTheInterfaceChangeTheField)
{
    m_field->setText(QStringLiteral("100"));
    auto* editable = QAccessible::queryAccessibleInterface(m_field)->editableTextInterface();
    ASSERT_NE(editable, nullptr);
    editable->insertText(3, QStringLiteral("0"));
    EXPECT_EQ(m_field->text(), QStringLiteral("1000"));
    editable->replaceText(0, 1, QStringLiteral("2"));
    EXPECT_EQ(m_field->text(), QStringLiteral("2000"));
    editable->deleteText(1, 4);
    EXPECT_EQ(m_field->text(), QStringLiteral("2"));
    // Qt's line edit keeps its role and value.
    auto* accessible = QAccessible::queryAccessibleInterface(m_field);
    EXPECT_EQ(accessible->role(), QAccessible::EditableText);
    EXPECT_EQ(accessible->text(QAccessible::Value), QStringLiteral("2"));
}

// ---- Qt's own line edits ------------------------------------------------

// Qt's own interface of a line edit hangs on the word at the end of its text
// and cuts the last character off its line: every line edit of the program
// answers through drel's, the file prompt's name, a spin box's text (the
// page-setup dialog's margins) and a password alike, with Qt's roles and
// states. With Qt's interface the word query never returns,
// and the suite's time limit fails it.
TEST(LineEditText, QtsOwnFieldsAnswerAtTheEndAndReadTheirWholeLine)
{
    QFileDialog prompt;
    prompt.setOption(QFileDialog::DontUseNativeDialog);
    prompt.setAcceptMode(QFileDialog::AcceptSave);
    auto* fileName = prompt.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_TRUE(fileName);
    QDoubleSpinBox margin;
    QLineEdit password;
    password.setEchoMode(QLineEdit::Password);
    struct Case {
        char const* name;
        QWidget* widget;
        std::function<void(QString const&)> write;
        QString expected; // the line as a screen reader must read it
    };
    Case const cases[] = {
        { "file prompt", fileName, [&](QString const& text) { fileName->setText(text); },
            QStringLiteral("实验报告 2.pdf") },
        { "spin box", &margin, [&](QString const&) { margin.setValue(12.5); }, QStringLiteral("12.50") },
        { "password", &password, [&](QString const& text) { password.setText(text); }, QStringLiteral("*****") },
    };
    for (auto const& field : cases) {
        SCOPED_TRACE(field.name);
        field.write(QStringLiteral("实验报告 2.pdf").left(field.expected.size()));
        auto* accessible = QAccessible::queryAccessibleInterface(field.widget);
        ASSERT_TRUE(accessible);
        auto* text = accessible->textInterface();
        ASSERT_TRUE(text);
        int const end = text->characterCount();
        ASSERT_EQ(end, field.expected.size());
        int start = -2, stop = -2;
        ASSERT_EQ(text->textAtOffset(end, QAccessible::LineBoundary, &start, &stop), field.expected);
        QString const lastWord = field.expected.mid(field.expected.lastIndexOf(u' ') + 1);
        EXPECT_EQ(text->textAtOffset(end, QAccessible::WordBoundary, &start, &stop), lastWord);
        EXPECT_EQ(stop, end);
        EXPECT_EQ(text->textBeforeOffset(end, QAccessible::CharBoundary, &start, &stop), field.expected.right(1));
        // Qt calls a spin box no editable text, only its line edit.
        EXPECT_EQ(bool(accessible->state().editable), field.widget != &margin);
        EXPECT_EQ(bool(accessible->state().passwordEdit), field.widget == &password);
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(fileName)->role(), QAccessible::EditableText);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&password)->text(QAccessible::Value), QStringLiteral("*****"));
    auto* spinBox = QAccessible::queryAccessibleInterface(&margin);
    EXPECT_EQ(spinBox->role(), QAccessible::SpinBox);
    ASSERT_TRUE(spinBox->valueInterface());
    EXPECT_EQ(spinBox->valueInterface()->currentValue().toDouble(), 12.5);
}

// ---- Presses heard without moving the focus ----------------------------

// The change events these presses send need a real accessibility bridge:
// the a11y tier (tests/a11y, tests/orca) hears them over AT-SPI. Here the
// button's notification is found in its accessible tree and its showing
// counted.
class ShowCounter : public QObject {
public:
    int shown { 0 };

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        shown += event->type() == QEvent::Show;
        return false;
    }
};

QAccessibleInterface* NotificationOf(QWidget* button)
{
    auto* accessible = QAccessible::queryAccessibleInterface(button);
    for (int i = 0; accessible && i < accessible->childCount(); ++i)
        if (auto* child = accessible->child(i); child && child->role() == QAccessible::Notification)
            return child;
    return nullptr;
}

// Each press, also one that changes nothing, sets the button's description
// to what it changed and shows the button's notification anew with the same
// text: Orca says it at once, while the focus stays on the button.
TEST(PressAnnouncement, TheButtonTellsWhatItsPressChangedAndTheNotificationSaysIt)
{
    MessageLog messages;
    CMyDlg2 dialog;
    Open(dialog);
    QWidget* button = dialog.GetDlgItem(resonance::IDC_COMPUTE_RESONANCE)->Widget();
    Field(dialog, resonance::IDC_L)->setText(QStringLiteral("0.4"));
    Click(dialog, resonance::IDC_COMPUTE_RESONANCE);
    QString const heard = Spoken(button, QAccessible::Description);
    EXPECT_EQ(heard,
        QStringLiteral("结果：谐振角频率ω0（rad/s） = %1，品质因素Q = %2")
            .arg(Field(dialog, resonance::IDC_OMEGA0)->text(), Field(dialog, resonance::IDC_Q)->text()));
    // The notification is shown only while assistive technology listens
    // (showing it costs the press a window-system round trip); the Orca run
    // of the a11y tier hears it. Here, with none listening, there is none.
    if (!QAccessible::isActive()) {
        EXPECT_EQ(NotificationOf(button), nullptr);
        Click(dialog, resonance::IDC_COMPUTE_RESONANCE);
        EXPECT_EQ(Spoken(button, QAccessible::Description), QStringLiteral("结果未变：") + heard.mid(3));
        return;
    }
    auto* notification = NotificationOf(button);
    ASSERT_TRUE(notification);
    EXPECT_EQ(notification->text(QAccessible::Name), heard);

    ShowCounter counter;
    notification->object()->installEventFilter(&counter);
    // The same press again changes nothing on the screen but is heard again.
    Click(dialog, resonance::IDC_COMPUTE_RESONANCE);
    EXPECT_EQ(Spoken(button, QAccessible::Description), QStringLiteral("结果未变：") + heard.mid(3));
    EXPECT_EQ(notification->text(QAccessible::Name), QStringLiteral("结果未变：") + heard.mid(3));
    EXPECT_EQ(counter.shown, 1);
    QWidget* simulate = dialog.GetDlgItem(resonance::IDC_SIMULATE)->Widget();
    Click(dialog, resonance::IDC_SIMULATE);
    ASSERT_TRUE(NotificationOf(simulate));
    EXPECT_EQ(NotificationOf(simulate)->text(QAccessible::Name), Spoken(simulate, QAccessible::Description));
}

TEST(PressAnnouncement, APlotNamesItsPanelAndIsHeardByItsSummary)
{
    MessageLog messages;
    CMyDlg2 dialog;
    Open(dialog);
    QWidget* panel = dialog.GetDlgItem(resonance::IDC_CURVE_PANEL)->Widget();
    Click(dialog, resonance::IDC_SIMULATE);
    QString const summary = Spoken(panel, QAccessible::Description);
    EXPECT_TRUE(summary.startsWith(QStringLiteral("回路电流 I 从"))) << summary.toStdString();
    EXPECT_EQ(Spoken(panel, QAccessible::Name), QStringLiteral("曲线图：回路电流 I"));
    // An image, not a line of text: a screen reader says its summary too.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(panel)->role(), QAccessible::Graphic);
    EXPECT_EQ(Spoken(dialog.GetDlgItem(resonance::IDC_SIMULATE)->Widget(), QAccessible::Description),
        QStringLiteral("结果：") + summary);
}

// A result is heard only while it is true: typing into an input, or a
// later press that changes the curve it names, marks it stale; a result the
// inputs still give stays as it was.
TEST(PressAnnouncement, AResultIsMarkedStaleOnceWhatItSaidChanges)
{
    MessageLog messages;
    CMyDlg2 resonanceDialog;
    Open(resonanceDialog);
    QWidget* compute = resonanceDialog.GetDlgItem(resonance::IDC_COMPUTE_RESONANCE)->Widget();
    TypeInto(resonanceDialog, resonance::IDC_L, QStringLiteral("0.4"));
    Click(resonanceDialog, resonance::IDC_COMPUTE_RESONANCE);
    QString const heard = Spoken(compute, QAccessible::Description);
    ASSERT_TRUE(heard.startsWith(QStringLiteral("结果："))) << heard.toStdString();
    // Another press that leaves its fields alone leaves it true.
    Click(resonanceDialog, resonance::IDC_SIMULATE);
    EXPECT_EQ(Spoken(compute, QAccessible::Description), heard);
    TypeInto(resonanceDialog, resonance::IDC_R, QStringLiteral("4.7k"));
    EXPECT_EQ(Spoken(compute, QAccessible::Description), QStringLiteral("已过时：") + heard.mid(3));
    // Pressed again with the field as it is now: no stale result repeated.
    Click(resonanceDialog, resonance::IDC_COMPUTE_RESONANCE);
    EXPECT_TRUE(Spoken(compute, QAccessible::Description).startsWith(QStringLiteral("结果："))) << Spoken(compute, QAccessible::Description).toStdString();

    CMyDlg5 dialog;
    Open(dialog);
    QWidget* go = dialog.GetDlgItem(second_order::IDC_GO_UNDERDAMPED)->Widget();
    Click(dialog, second_order::IDC_GO_UNDERDAMPED);
    QString const plotted = Spoken(go, QAccessible::Description);
    ASSERT_TRUE(plotted.startsWith(QStringLiteral("结果："))) << plotted.toStdString();
    // The state trajectory takes the right panel the GO's result names.
    Click(dialog, second_order::IDC_TRAJECTORY);
    EXPECT_EQ(Spoken(go, QAccessible::Description), QStringLiteral("已过时：") + plotted.mid(3));
}

// Choosing a circuit says which input fields it brought and took away, the
// values it loaded and the results it emptied; a field that is hidden is
// never named with a value.
TEST(PressAnnouncement, ChoosingACircuitSaysTheFieldsThatAppearedAndWent)
{
    MessageLog messages;
    CMyDlg5 dialog;
    Open(dialog);
    Click(dialog, second_order::IDC_GO_OVERDAMPED);
    Click(dialog, second_order::IDC_CRITICAL);
    QString const critical = Spoken(dialog.GetDlgItem(second_order::IDC_CRITICAL)->Widget(), QAccessible::Description);
    for (auto const* part : { "结果：电路图：二阶电路临界阻尼", "已清空：响应类型，", "新出现：", "电导G（西） = 0.004", "电流iS（安） = 0.01",
             "已隐去：", "电阻R（欧）", "电压Us（伏）", "电容C（法） = 4e-006" })
        EXPECT_TRUE(critical.contains(QString::fromUtf8(part))) << critical.toStdString() << "\nlacks " << part;
    Click(dialog, second_order::IDC_OVERDAMPED);
    QString const back = Spoken(dialog.GetDlgItem(second_order::IDC_OVERDAMPED)->Widget(), QAccessible::Description);
    EXPECT_TRUE(back.contains(QStringLiteral("电阻R（欧） = 4000"))) << back.toStdString();
    for (auto const* hidden : { "电导G（西） =", "临界电导Gc（西） =" })
        EXPECT_FALSE(back.contains(QString::fromUtf8(hidden))) << back.toStdString();
}

// A panel under a caption field is named by the curve it shows, whatever the
// field says: the field can be typed into.
TEST(PressAnnouncement, AFirstOrderPanelIsNamedByTheCurveItShows)
{
    MessageLog messages;
    CMyDlg4 dialog;
    Open(dialog);
    Click(dialog, first_order::IDC_ZERO_INPUT);
    Click(dialog, first_order::IDC_GO_ZERO_INPUT_CAPACITOR);
    EXPECT_EQ(Spoken(dialog.GetDlgItem(first_order::IDC_LEFT_PANEL)->Widget(), QAccessible::Name),
        QStringLiteral("左侧曲线图：电容电流 i_C"));
}

}
