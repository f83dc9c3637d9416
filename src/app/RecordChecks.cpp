/*
 * Attaches the record checks of each data module by running the family binders in turn. Order
 * matters, since bindCoefficientChecks() wraps the before-post handlers it finds.
 */
#include "RecordChecks.h"

#include "DataUnit.h"
#include "DataUnit1.h"
#include "NameReferences.h"
#include "RecordChecksCoefficient.h"
#include "RecordChecksNorms.h"
#include "RecordChecksReference.h"
#include "RecordChecksSections.h"
#include "RecordChecksStores.h"
#include "ReferenceCells.h"
#include "ReferenceFieldRules.h"

void BindRecordChecks(TDataModule1* module)
{
    recordchecks::bindReferenceChecks(module);
    recordchecks::bindSectionChecks(module);
    recordchecks::bindCoefficientChecks(module);
    recordchecks::bindNormChecks(module);
    recordchecks::bindStoreChecks(module);
    refrules::bind(module);
    refcells::bindWordChecks(module->tables());
    namerefs::install();
}

// Binds fewer families than the overload above: no coefficient or norm checks, and no
// namerefs::install().
void BindRecordChecks(TDataModule2* module)
{
    recordchecks::bindReferenceChecks(module);
    recordchecks::bindSectionChecks(module);
    recordchecks::bindStoreChecks(module);
    refrules::bind(module);
    refcells::bindWordChecks(module->tables());
}
