#pragma once

// The program's resources: strings, dialog templates, the menu and accelerator
// tables, pictures and icons, registered once at start-up and looked up by
// number as the windows ask for them.

#include "platform/dialog_template.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QRectF>
#include <QString>

#include <span>

class QPainter;

struct StringResource {
    int id;
    char const* text;
};

struct MenuItemTemplate {
    int popup;        // index into the popup titles
    int id;           // 0 for a separator
    char const* text; // "\t" separates the shortcut label, "&" marks the mnemonic
    bool greyed = false;
    // An item of a numbered list shows "&N " before its text, as the recent
    // files do, so that its number is its mnemonic in every language; 0 for none.
    int number = 0;
};

struct MenuTemplate {
    std::span<char const* const> popups;
    std::span<MenuItemTemplate const> items;
};

struct AcceleratorEntry {
    char const* keys; // in QKeySequence's portable text, e.g. "Ctrl+N"
    int command;
};

// What a screen reader says of a picture: a short name and a sentence or two
// on what it draws.
struct PictureText {
    int id;
    char const* name;
    char const* description;
};

struct ResourceTable {
    std::span<StringResource const> strings;
    std::span<DialogTemplate const* const> dialogs;
    MenuTemplate menu;
    std::span<AcceleratorEntry const> accelerators;
    std::span<PictureText const> pictureTexts = {};
};

inline constexpr int IDR_MAINFRAME = 128;      // menu, accelerators, icon, document string
inline constexpr int AFX_IDS_APP_TITLE = 57344;
inline constexpr int AFX_IDS_UNTITLED = 61443;
inline constexpr int AFX_IDS_OPENFILE = 61440;
inline constexpr int AFX_IDS_SAVEFILE = 61441;
inline constexpr int AFX_IDS_ALLFILTER = 61442;
inline constexpr int AFX_IDP_PARSE_REAL = 61713;

void RegisterResources(ResourceTable const& table);
ResourceTable const& Resources();

QString LoadString(int id);
DialogTemplate const* FindDialogTemplate(int id);
// nullptr when the picture has no text.
PictureText const* FindPictureText(int id);

// Pictures are SVG drawings rendered at their own pixel size (300 x 221 for the
// circuit pictures) and at the given device pixel ratio, so they stay sharp on
// high-density screens.
QPixmap LoadBitmap(int id, qreal devicePixelRatio = 1.0);
// The same picture as an opaque image in the premultiplied ARGB format that
// drawing code works in; null when there is no such picture.
QImage LoadBitmapImage(int id, qreal devicePixelRatio = 1.0);
QSize BitmapSize(int id);
// Draws picture id as vectors into target through painter, stretched to fill
// it; false when there is no such picture.
bool RenderBitmap(int id, QPainter& painter, QRectF const& target);
QIcon LoadIcon(int id);
