#pragma once
// The scheme viewer: the main view (a section through the ground), the view from the left and
// the view from above, with the device's name and the scale. A calculation form draws the
// views, puts them in, sets the name and the scale text and shows the viewer modally; from
// here the user saves a view as a picture or writes the views into the report.
#include "Canvas.h"

#include <QDialog>
#include <QHash>
#include <QImage>
#include <memory>

class QLabel;
class QMenu;
class QAction;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;

// The side views hold no drawing; the folder in which the save dialog opens.
inline bool LeftViewEmpty = true;
inline bool TopViewEmpty = true;
inline QString SchemePictureDir;

class TViewShemF : public QDialog {
    Q_OBJECT
public:
    static constexpr int kHelpContext = 603;

    // The one viewer of the run, created on first use.
    static TViewShemF& instance();
    explicit TViewShemF(QWidget* parent = nullptr);

    QLabel* ImageMainVid = nullptr;
    QLabel* ImageVidSleva = nullptr;
    QLabel* ImageVidSverhu = nullptr;
    QPlainTextEdit* MemoTip = nullptr;
    QLabel* lblScale = nullptr;
    QPushButton* btnExport = nullptr;
    QPushButton* btnClose = nullptr;
    QPushButton* btnHelp = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* popSave = nullptr;
    QAction* popExportWord = nullptr;

    // The calculation form's side: a drawing into a view (the side views then hold one). A
    // drawing of the canvas comes with its vectors, which a picture saved as SVG holds.
    void setView(QLabel* image, const QImage& picture);
    void setView(QLabel* image, const draw::Bitmap& bm);
    void ClearView(QLabel* image);
    QImage view(const QLabel* image) const;
    // The view's drawing as vectors, in the view's pixels; null for a view of pixels alone.
    std::shared_ptr<const draw::vec::Drawing> vectors(const QLabel* image) const { return vectors_.value(image); }
    // The zoom of a view (1: the drawing's own pixels). Opening fits every view to its box;
    // Ctrl + wheel zooms the view under the mouse, Ctrl+0 fits all again.
    double zoom(const QLabel* image) const;
    void setZoom(QLabel* image, double zoom);
    void fitViews();

    void FormActivate();
    // Enables the two items for the view the menu opens on.
    void PopupMenu1Popup(QLabel* image);
    // Saves the view through the program's save-picture dialog, opening in SchemePictureDir.
    void popSaveClick();
    void popExportWordClick();
    void btnExportClick();
    void btnHelpClick();

    // Writes one view, or all that hold a drawing, into the report document.
    void exportView(const QLabel* image);
    void exportAll();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* imageAt(const QPoint& globalPos) const;
    QString titleOf(const QLabel* image) const;
    QScrollArea* viewBox(QLabel* image, const QString& name);

    QLabel* popupImage_ = nullptr;
    QHash<const QLabel*, std::shared_ptr<const draw::vec::Drawing>> vectors_;
    class QSplitter* left_ = nullptr;
    class QSplitter* right_ = nullptr;
    class QSplitter* centre_ = nullptr;
};
