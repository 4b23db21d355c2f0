#include "report/plot_window.h"

#include "platform/dialog.h"

#include <QAccessible>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMoveEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QShortcut>
#include <QStyleOptionFocusRect>
#include <QTabBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <optional>

namespace {

QString const kWindowName = QStringLiteral("drelPlotWindow");

class PlotWindow;

// Where the pages are drawn: the page's picture is kept until the page, its
// data or the size changes; the mouse only redraws the overlay.
class PlotCanvas : public QWidget {
public:
    explicit PlotCanvas(PlotWindow& window, QWidget* parent);

    void Invalidate()
    {
        m_picture = QPixmap();
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent* event) override
    {
        m_mouse = event->position();
        update();
    }
    void leaveEvent(QEvent*) override
    {
        m_mouse.reset();
        update();
    }
    void resizeEvent(QResizeEvent*) override { Invalidate(); }
    void contextMenuEvent(QContextMenuEvent* event) override
    {
        bool const byKeyboard = event->reason() == QContextMenuEvent::Keyboard;
        ShowMenu(byKeyboard ? std::nullopt : std::optional<QPoint>(event->pos()), event->globalPos());
    }

public:
    // The page's menu at a point of the canvas; nothing: from the keyboard,
    // shown over the canvas's middle.
    void ShowMenu(std::optional<QPoint> at, QPoint globalAt);

private:
    PlotWindow& m_window;
    QPixmap m_picture;
    std::optional<QPointF> m_mouse;
};

class PlotWindow : public QWidget {
public:
    PlotWindow(QWidget* owner, PlotWindowContent content)
        : QWidget(owner, Qt::Window)
        , m_content(std::move(content))
    {
        setObjectName(kWindowName);
        setAttribute(Qt::WA_DeleteOnClose);
        auto* layout = new QVBoxLayout(this);
        auto* top = new QHBoxLayout;
        m_tabs = new QTabBar(this);
        m_tabs->setDocumentMode(true);
        m_tabs->setExpanding(false);
        top->addWidget(m_tabs, 1);
        m_choice = new QCheckBox(this);
        top->addWidget(m_choice);
        layout->addLayout(top);
        m_canvas = new PlotCanvas(*this, this);
        layout->addWidget(m_canvas, 1);
        m_canvas->setFocus();
        m_table = MakeTable(this);
        m_table->installEventFilter(this);
        layout->addWidget(m_table);
        m_note = new QLabel(this);
        m_note->setWordWrap(true);
        layout->addWidget(m_note);
        QObject::connect(m_tabs, &QTabBar::currentChanged, this, [this] { PageChanged(); });
        QObject::connect(m_choice, &QCheckBox::toggled, this, [this](bool on) {
            if (m_content.choice && m_content.choice->set)
                m_content.choice->set(on);
            Refresh();
        });
        auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
        QObject::connect(escape, &QShortcut::activated, this, &QWidget::close);
        resize(660, 470);
    }

    PlotWindowContent const& Content() const { return m_content; }

protected:
    // Shift+F10 does what the Menu key does (the window system turns that
    // one into a context menu itself).
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
            m_canvas->ShowMenu(std::nullopt, {});
            return;
        }
        QWidget::keyPressEvent(event);
    }
    // The Menu key or Shift+F10 on the tabs, the check box or the table: the
    // page's menu.
    void contextMenuEvent(QContextMenuEvent* event) override { m_canvas->ShowMenu(std::nullopt, event->globalPos()); }
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        FitTable();
    }
    // A screen reader says the table as it takes the focus, then the cell
    // Qt tells it of; Qt tells of a cell only as it becomes current while the
    // table has the focus (and Qt 6.4 offers no selection to ask for it), so
    // the current cell is made current again once the table has the focus.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_table && event->type() == QEvent::FocusIn && QAccessible::isActive())
            QTimer::singleShot(0, m_table, [table = m_table] {
                QModelIndex const current = table->currentIndex();
                if (!table->hasFocus() || !current.isValid())
                    return;
                table->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
                table->selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
            });
        return QWidget::eventFilter(watched, event);
    }

    // A window manager places a window it maps for the first time after its
    // own rule (over its parent), at a moment of its own choosing: a move
    // away from the chosen place soon after the window opened is put back,
    // a few times at most, so a manager that insists still wins.
    void moveEvent(QMoveEvent* event) override
    {
        QWidget::moveEvent(event);
        if (!m_place || m_placing.hasExpired(kPlacingMs) || m_corrections >= kMaxCorrections || pos() == *m_place)
            return;
        ++m_corrections;
        QTimer::singleShot(0, this, [this] {
            if (m_place && pos() != *m_place)
                move(*m_place);
        });
    }

public:
    void KeepPlaceWhileMapping(QPoint place)
    {
        m_place = place;
        m_corrections = 0;
        m_placing.start();
    }

    int Page() const { return m_tabs->currentIndex(); }

    void Replace(PlotWindowContent content)
    {
        m_content = std::move(content);
        Refresh();
    }

    void ShowPage(QString const& name)
    {
        for (int i = 0; i < m_tabs->count(); ++i)
            if (m_tabs->tabText(i) == name)
                m_tabs->setCurrentIndex(i);
    }

    void Refresh()
    {
        QStringList const pages = m_content.pages ? m_content.pages() : QStringList();
        if (pages.isEmpty()) {
            close();
            return;
        }
        QString const shown = Page() >= 0 ? m_tabs->tabText(Page()) : QString();
        {
            QSignalBlocker const quiet(m_tabs);
            while (m_tabs->count() > 0)
                m_tabs->removeTab(0);
            for (auto const& page : pages)
                m_tabs->addTab(page);
            m_tabs->setCurrentIndex(std::max<qsizetype>(0, pages.indexOf(shown)));
        }
        m_tabs->setVisible(pages.size() > 1);
        setWindowTitle(m_content.title);
        m_note->setText(m_content.note);
        m_note->setVisible(!m_content.note.isEmpty());
        m_choice->setVisible(m_content.choice.has_value());
        if (m_content.choice) {
            QSignalBlocker const quiet(m_choice);
            m_choice->setText(m_content.choice->text);
            m_choice->setChecked(m_content.choice->checked && m_content.choice->checked());
        }
        PageChanged();
    }

private:
    void PageChanged()
    {
        int const page = Page();
        m_canvas->setAccessibleName(page >= 0 ? m_tabs->tabText(page) : QString());
        m_canvas->setAccessibleDescription(m_content.describe && page >= 0 ? m_content.describe(page) : QString());
        m_canvas->Invalidate();
        ShowTable(m_content.table && page >= 0 ? m_content.table(page) : PlotWindowTable());
    }

    // Read-only, a cell at a time, Tab leaving it: a list of values beside
    // the plot, not a sheet to edit.
    static QTableWidget* MakeTable(QWidget* parent)
    {
        auto* table = new QTableWidget(parent);
        table->setObjectName(QStringLiteral("plotTable"));
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        table->setSelectionMode(QAbstractItemView::SingleSelection);
        table->setSelectionBehavior(QAbstractItemView::SelectItems);
        table->setTabKeyNavigation(false);
        // The curves' names take the width they need (FitTable), the values
        // share the rest, so every column shows whole without a scroll bar.
        table->setWordWrap(true);
        table->setTextElideMode(Qt::ElideNone);
        table->verticalHeader()->hide();
        table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
        table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        table->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        table->hide();
        return table;
    }

    // A value shows on two lines, its number and unit above its abscissa in
    // brackets, each line whole, so the columns share a narrow window. A
    // screen reader reads every cell's text as it is.
    static QTableWidgetItem* TableItem(QString const& text, bool value)
    {
        QString shown = text;
        if (value) {
            if (auto const at = shown.lastIndexOf(QStringLiteral(" (")); at > 0)
                shown[at] = QLatin1Char('\n');
            else if (auto const wide = shown.lastIndexOf(QChar(0xFF08)); wide > 0) // "（"
                shown.insert(wide, QLatin1Char('\n'));
            shown.replace(QLatin1Char(' '), QChar(QChar::Nbsp));
            shown.replace(QLatin1Char('/'), QStringLiteral("/\u2060")); // "ω/ω0" unbroken (a word joiner)
        }
        auto* item = new QTableWidgetItem(shown);
        item->setData(Qt::AccessibleTextRole, text);
        return item;
    }

    void ShowTable(PlotWindowTable const& shown)
    {
        m_table->setAccessibleName(shown.name);
        m_table->setAccessibleDescription(shown.description);
        m_table->clear();
        m_table->setColumnCount(int(shown.header.size()));
        m_table->setHorizontalHeaderLabels(shown.header);
        if (m_table->columnCount() > 0)
            m_table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Interactive);
        m_table->setRowCount(int(shown.rows.size()));
        for (int row = 0; row < m_table->rowCount(); ++row) {
            auto const& cells = shown.rows[row];
            for (int column = 0; column < cells.size() && column < m_table->columnCount(); ++column)
                m_table->setItem(row, column, TableItem(cells[column], column > 0));
            if (std::size_t(row) < shown.rowIcons.size() && m_table->item(row, 0))
                m_table->item(row, 0)->setIcon(shown.rowIcons[std::size_t(row)]);
        }
        if (!shown.rowIcons.empty())
            m_table->setIconSize(shown.rowIcons.front().availableSizes().value(0, QSize(16, 16)));
        // The arrow keys start from the first cell, shown selected.
        if (m_table->rowCount() > 0 && m_table->columnCount() > 0)
            m_table->setCurrentCell(0, 0);
        m_table->setVisible(m_table->rowCount() > 0);
        FitTable();
    }

    // As high as its rows, up to a few, and the scroll bar under them when
    // the columns are wider than the window: the plot keeps the room.
    void FitTable()
    {
        if (m_table->isHidden())
            return;
        constexpr int kRowsShown = 4;
        int const room = width() - layout()->contentsMargins().left() - layout()->contentsMargins().right()
            - 2 * m_table->frameWidth()
            - (m_table->rowCount() > kRowsShown ? m_table->verticalScrollBar()->sizeHint().width() : 0);
        // The curves' names as wide as they need, up to a quarter of the
        // row: a longer one wraps.
        m_table->setColumnWidth(0, std::min(static_cast<QAbstractItemView*>(m_table)->sizeHintForColumn(0), room / 4));
        m_table->resizeRowsToContents();
        int height = m_table->horizontalHeader()->sizeHint().height() + 2 * m_table->frameWidth();
        for (int row = 0; row < std::min(m_table->rowCount(), kRowsShown); ++row)
            height += m_table->rowHeight(row);
        if (m_table->horizontalHeader()->length() > room)
            height += m_table->horizontalScrollBar()->sizeHint().height();
        m_table->setFixedHeight(height);
    }

    PlotWindowContent m_content;
    QTabBar* m_tabs {};
    QCheckBox* m_choice {};
    PlotCanvas* m_canvas {};
    QTableWidget* m_table {};
    QLabel* m_note {};
    static constexpr qint64 kPlacingMs = 2000;
    static constexpr int kMaxCorrections = 3;
    std::optional<QPoint> m_place;
    QElapsedTimer m_placing;
    int m_corrections { 0 };
};

PlotCanvas::PlotCanvas(PlotWindow& window, QWidget* parent)
    : QWidget(parent)
    , m_window(window)
{
    setObjectName(QStringLiteral("plotCanvas"));
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(320, 220);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PlotCanvas::paintEvent(QPaintEvent*)
{
    auto const& content = m_window.Content();
    int const page = m_window.Page();
    QSizeF const area = size();
    if (m_picture.isNull() || m_picture.deviceIndependentSize() != area) {
        qreal const ratio = devicePixelRatioF();
        m_picture = QPixmap((area * ratio).toSize());
        m_picture.setDevicePixelRatio(ratio);
        m_picture.fill(Qt::white);
        if (content.paint && page >= 0) {
            QPainter painter(&m_picture);
            content.paint(painter, area, page);
        }
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_picture);
    if (m_mouse && content.overlay && page >= 0)
        content.overlay(painter, area, page, *m_mouse);
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = rect().adjusted(1, 1, -1, -1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

void PlotCanvas::ShowMenu(std::optional<QPoint> at, QPoint globalAt)
{
    auto const& content = m_window.Content();
    int const page = m_window.Page();
    if (!content.menu || page < 0)
        return;
    auto* menu = BuildContextMenu(this, content.menu(page, at ? std::optional<QPointF>(*at) : std::nullopt));
    if (menu)
        PopupContextMenu(menu, at ? globalAt : mapToGlobal(rect().center()), !at);
}

PlotWindow* Find(CDialog const& owner)
{
    QWidget* window = owner.Widget();
    if (!window)
        return nullptr;
    for (auto* child : window->findChildren<QWidget*>(kWindowName, Qt::FindDirectChildrenOnly))
        if (auto* plots = dynamic_cast<PlotWindow*>(child))
            return plots;
    return nullptr;
}

// Beside the dialog where the screen has room for it (right, else left),
// else at the screen's right edge over the dialog's right half only, made
// narrower for that down to its least width: the circuit picture and the
// left panel stay in sight.
QRect PlaceBeside(QWidget const& window, QWidget const& owner)
{
    QScreen const* screen = owner.screen() ? owner.screen() : QGuiApplication::primaryScreen();
    QRect placed(window.pos(), window.size());
    if (!screen)
        return placed;
    QRect const room = screen->availableGeometry();
    QRect const ownerFrame = owner.frameGeometry();
    // What the window manager adds around the window, as around the dialog.
    QSize const frame = ownerFrame.size() - owner.size();
    placed.moveTopLeft(QPoint(ownerFrame.right() + 8, ownerFrame.top()));
    if (placed.right() + frame.width() > room.right())
        placed.moveLeft(ownerFrame.left() - placed.width() - frame.width() - 8);
    if (placed.left() < room.left()) {
        int const right = room.right() - frame.width();
        int const width = std::max(window.minimumWidth(), std::min(placed.width(), right - ownerFrame.center().x()));
        placed.setWidth(width);
        placed.moveLeft(std::max(room.left(), right - width));
    }
    placed.moveTop(std::clamp(placed.top(), room.top(), std::max(room.top(), room.bottom() - placed.height() - frame.height())));
    return placed;
}

}

void ShowPlotWindow(CDialog& owner, PlotWindowContent content, QString const& page)
{
    QWidget* ownerWindow = owner.Widget();
    if (!ownerWindow)
        return;
    auto* window = Find(owner);
    bool const opened = !window;
    if (opened)
        window = new PlotWindow(ownerWindow, std::move(content));
    else
        window->Replace(std::move(content));
    window->Refresh();
    if (!page.isEmpty())
        window->ShowPage(page);
    if (opened) {
        // Positions are of the window's frame, its size that of the inside.
        QRect const placed = PlaceBeside(*window, *ownerWindow);
        window->resize(placed.size());
        window->move(placed.topLeft());
        window->KeepPlaceWhileMapping(placed.topLeft());
        window->show();
        QTimer::singleShot(0, window, [window, placed] {
            if (window->pos() != placed.topLeft())
                window->move(placed.topLeft());
        });
    }
    window->raise();
    window->activateWindow();
}

void RefreshPlotWindow(CDialog const& owner)
{
    if (auto* window = Find(owner))
        window->Refresh();
}

QWidget* PlotWindowOf(CDialog const& owner) { return Find(owner); }

int PlotWindowPage(CDialog const& owner)
{
    auto const* window = Find(owner);
    return window ? window->Page() : -1;
}
