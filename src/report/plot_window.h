#pragma once

// A window of plots that belongs to a dialog: resizable, usable while that
// dialog waits modally (a modal dialog blocks every window but its own), and
// closed with it. Its pages (one tab each when there are several) are drawn
// by the code that owns the data; the window asks for them again whenever it
// is shown, refreshed, resized or switched, so it never holds data of its own.
//
// The mouse over a page is passed to an overlay drawn over the page's picture
// (a readout); the page itself is drawn once and kept until it changes. The
// context menu comes from the owner's sections, by the mouse or by the Menu
// key and Shift+F10; Esc closes the window. Under the plot a small table may
// list the page's values; Tab goes from the plot to it and on, never from
// cell to cell.

#include "platform/context_menu.h"

#include <QIcon>
#include <QList>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class CDialog;
class QPainter;
class QWidget;

// The values of a page's curves as a table under its plot, one row per
// curve, read by a screen reader cell by cell with its column's header.
struct PlotWindowTable {
    QString name; // what a screen reader calls the table
    QString description;
    QStringList header;
    QList<QStringList> rows;
    std::vector<QIcon> rowIcons; // before each row's first cell: its curve's pen
};

struct PlotWindowContent {
    QString title;
    QString note; // a line under the plots
    // The pages' names, asked again on every refresh; none: the window closes.
    std::function<QStringList()> pages;
    // Draws a page into an area of the given size (pixels).
    std::function<void(QPainter&, QSizeF size, int page)> paint;
    // Drawn over the page while the mouse is over it, at mouse (pixels).
    std::function<void(QPainter&, QSizeF size, int page, QPointF mouse)> overlay;
    // The context menu over a page; at: where it was asked for, nothing when
    // from the keyboard.
    std::function<std::vector<ContextMenuSection>(int page, std::optional<QPointF> at)> menu;
    // What a screen reader says of a page.
    std::function<QString(int page)> describe;
    // The page's table; none (or no rows): no table is shown.
    std::function<PlotWindowTable(int page)> table;
    // A choice shown as a check box above the pages; empty text: none.
    struct Choice {
        QString text;
        std::function<bool()> checked;
        std::function<void(bool)> set;
    };
    std::optional<Choice> choice;
};

// Opens the dialog's plot window, or brings it to the front with its content
// replaced, showing the named page.
void ShowPlotWindow(CDialog& owner, PlotWindowContent content, QString const& page = {});
// Asks the open window for its pages and drawing again; it closes when no
// page remains. Nothing when it is not open.
void RefreshPlotWindow(CDialog const& owner);
// The open window, else nullptr (tests and the window's own commands).
QWidget* PlotWindowOf(CDialog const& owner);
// The page shown, -1 when no window is open.
int PlotWindowPage(CDialog const& owner);
