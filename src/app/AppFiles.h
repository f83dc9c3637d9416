#pragma once
// Files the shell finds among the shipped ones (folders::sharedDir): the list icons (Buttons)
// and the pictures of the calculations (Picture, PictureDir of the data module). Never the
// working directory.
#include <QPixmap>
#include <QString>

class QLabel;

namespace app {

// The Buttons folder with a trailing "/" (of the shipped files unless a test sets another).
QString buttonsDir();
void setButtonsDir(const QString& dir);  // empty restores the default

// A list icon by its file name ("ilDVert.bmp"); the icon may be shipped as PNG or SVG under
// the same base name. A null pixmap when there is none.
QPixmap listIcon(const QString& fileName);

// Shows a picture of the Picture folder (PNG, SVG, JPEG or BMP under the same base name) in
// the lists the user browses. A missing file puts a plain placeholder in the image and says
// nothing (a box per arrow key would block browsing); false then, and the caller may give
// missingPictureText() in its status line.
bool loadPicture(QLabel* image, const QString& fileName);
QString missingPictureText(const QString& fileName);

}  // namespace app
