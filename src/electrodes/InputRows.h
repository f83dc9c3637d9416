#pragma once
// The rows of a form's inputs grid: the caption, the field, its spin buttons from column 2 and
// its limit label in column 5, one row after another.
#include "SpinStep.h"

#include <QGridLayout>
#include <QLabel>
#include <initializer_list>

struct InputRows {
    QGridLayout* grid;
    int row = 0;

    void add(QLabel* label, QWidget* field, QLabel* range, std::initializer_list<TSpinButton*> spins)
    {
        grid->addWidget(label, row, 0);
        grid->addWidget(field, row, 1);
        int col = 2;
        for (TSpinButton* s : spins) grid->addWidget(s, row, col++);
        if (range) grid->addWidget(range, row, 5);
        ++row;
    }
};
