#pragma once
// The multi-parameter fitting dialog: the user moves the parameters a form offers into the
// grid of chosen ones (row 1 the outermost loop), sets their ranges and the required
// resistance.
#include "ParamGrid.h"

#include <QStringList>

// Eight strings per offered parameter: name, begin, end, step, "double" or "integer",
// minimum, maximum (empty: none), recommendation.
extern QStringList FitParamList;

class TParam1Fm : public TParamGridDialog {
    Q_OBJECT
public:
    explicit TParam1Fm(QWidget* parent = nullptr);

    static void AddFitParam(const QString& name, const QString& begin, const QString& end, const QString& step,
                            const QString& type, const QString& minimum, const QString& maximum,
                            const QString& recommendation);

public slots:
    void accept() override;

protected:
    QStringList offeredNames() const override;
    QStringList defaultsOf(const QString& name) const override;
    bool rowInteger(int row) const override;
    void refreshInfo() override;

private:
    int paramIndex(const QString& name) const;  // index of the name's first string in FitParamList
    bool checkLimits();
};

// The one dialog of the run, created on first use.
TParam1Fm* Param1Fm();
