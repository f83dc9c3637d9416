#pragma once
// Menu items never wider than their screen: an item whose caption (a book's full citation) would
// carry its menu past the screen's room is broken into as many lines as it needs there, each
// line drawn as the style draws an item; a caption that fits stays on one line.
class QProxyStyle;
class QStyle;

// A style over `base` (the application's style where null) that breaks such captions.
QProxyStyle* NewMenuItemLinesStyle(QStyle* base = nullptr);
