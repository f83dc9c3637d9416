#pragma once
// A calculation form of this library on the real shipped database (FormFixture).
#include "ElectrodeForms.h"
#include "FormFixture.h"

using testsupport::whenShown;

template <class Form>
using VertFixture = FormFixture<Form, electrodes::registerForms>;
