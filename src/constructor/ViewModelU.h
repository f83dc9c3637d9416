#pragma once
// The drawn device and its equivalent grid side by side, with the values of both; each picture
// can be saved or sent to the report document, and a short report written of both.
#include "ZuDialog.h"

class QLabel;
class QLineEdit;

namespace zu {

class TViewModelF : public TZuDialog {
    Q_OBJECT
public:
    explicit TViewModelF(QWidget* parent = nullptr);
    void setPictures(const PlanPainting& device, const PlanPainting& model, int scale);
    // The report of both pictures and their values into the report document.
    void btnExportClick();
    // Saves one picture, drawn whole, through the save dialog, starting in the pictures folder.
    void savePicture(const PlanPainting& picture);
    void exportPicture(bool device);

    TPaintedImage* ImageZU;
    TPaintedImage* ImageModel;
    QLabel* lblScale;
    QLabel* lblLgm_;
    QLineEdit *EditLg_, *EditS_, *EditNv_, *EditLv_sr_, *EditRootS_, *EditM_, *EditB_, *EditLgm_, *EditA_;
    QLabel *lblNv_, *lblLv_sr_, *lblA_, *lblS_, *lblRootS_, *lblM_, *lblB_;

private:
    PlanPainting device_, model_;
};

// The starting folder of the picture save dialog (folders::picturesDir).
QString ModelPictureDir();

}  // namespace zu
