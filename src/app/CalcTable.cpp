// The fixed part of the calculation registry: the three calculation lists with their icons
// and the 80 calculation forms with their methods-reference records, formula drawers, codes,
// help contexts and pictures.
#include "FormRegistry.h"

namespace app {
namespace {

// Stands for a dividing line in the lists below. It is an ordinary entry with the text "-" and an
// empty icon, so it takes up a position like any calculation, and the item numbers in kRows count
// it.
const char* const kSep = "-";

// Drawer lists are written compactly: marks separated by ';', the pictures of one mark by
// '+', a variant after ':'. The names are the form's operations ("DrawFormulaR:1").
struct Row {
    // The rows of kRows fill these fields by position, and several neighbours have the same type.
    // Two swapped integers still compile, so a new field or a changed order has to be carried
    // through all 80 rows by hand.
    int record;
    // calcForms() derives the instance name from this one by dropping the first character, and
    // parseDrawers() puts it in front of each drawer name. A renamed class therefore changes both
    // results.
    const char* className;
    // Picks which of the three lists of calcList() the item number below counts in. The same item
    // number occurs in more than one list: item 1 is record 3 in Single, record 31 in Complex and
    // record 53 in Structures.
    CalcListKind list;
    // Position in the list, counted from 1 with the separators included. In the Single list
    // entries 1 and 2 are the ring electrodes and entry 3 is a separator, so the round plate of
    // record 1 has item 4. Inserting or removing a list entry shifts the item of every later row
    // of that list.
    int item;
    // Empty for a form without formula drawers, as in records 13 and 19. Otherwise the order of
    // the marks in the text is the order parseDrawers() returns them in.
    const char* drawers;
    // Says which store the saved code belongs to. The code means little without it: code 1 is
    // TSferaFrm in Hist1 but TDGlubNapF in DGlubNap0.
    SavedStore store;
    // The saved codes are unique only within one store, while the fitting codes differ across the
    // whole table. The two often match, as 11 and 11 in record 1, but not always: record 15 has 48
    // and 112. They must not be mixed: 10 is the saved code of record 49 and the fitting code of
    // record 5. Only record 53 has alternative codes, 35 beside 34 in both pairs; the other rows
    // hold 0 there.
    int saved, savedAlt, fitting, fittingAlt;
    // Numbered separately from the codes, even where the values look alike: record 71 has help
    // context 702, which is the saved and fitting code of record 70. Several rows hold 0, and
    // calcForms() passes it on unchanged.
    int help;
    // A file name without a folder, handed on with its letter case as written. Forms may share a
    // picture: goriz.bmp serves records 11, 12 and 57.
    const char* picture;
};

using L = CalcListKind;
using S = SavedStore;

// The rows stand in the order of their record numbers, 1 to 80 without gaps, so record n is at
// index n - 1 here and in the result of calcForms(). List order is different: record 61 sits at
// item 28 of Single, between records 21 and 22. Across the table each list entry that is not a
// separator has exactly one row: 33 in Single, 35 in Complex and 12 in Structures. A new
// calculation thus needs both a row here and an entry in calcList().
const Row kRows[] = {
    {1, "TDKrugFrm", L::Single, 4, "DrawFormulaR", S::Hist1, 11, 0, 11, 0, 0, "DKrugPl.bmp"},
    {2, "TUKrugFrm", L::Single, 5, "DrawFormulaR", S::Hist1, 12, 0, 12, 0, 0, "UKrugPl.bmp"},
    {3, "TDKolForm", L::Single, 1, "DrawFormulaR", S::Hist1, 8, 0, 8, 0, 0, "dkoltso.bmp"},
    {4, "TKolForm", L::Single, 2, "DrawFormulaR", S::Hist1, 7, 0, 7, 0, 0, "ukoltso.bmp"},
    {5, "TDPlRebroF", L::Single, 7, "DrawFormulaR:1;DrawFormulaR:2", S::Hist1, 10, 0, 10, 0, 0, "DPlRebro.bmp"},
    {6, "TDPlRebro2F", L::Single, 8, "DrawFormulaPekv;DrawFormulaR:1;DrawFormulaR:2", S::Hist1, 41, 0, 41, 0, 0,
     "PrPlast2.bmp"},
    {7, "TPrPlastF", L::Single, 9, "DrawFormulaR", S::Hist1, 9, 0, 9, 0, 0, "UPrPlast.bmp"},
    {8, "TUKvadFrm", L::Single, 10, "DrawFormulaR", S::Hist1, 37, 0, 37, 0, 0, "UPrPlast.bmp"},
    {9, "TSferaFrm", L::Single, 12, "DrawFormulaR", S::Hist1, 1, 0, 1, 0, 0, "sfera.bmp"},
    {10, "TPSferaFm", L::Single, 13, "DrawFormulaR", S::Hist1, 2, 0, 2, 0, 0, "psfera.bmp"},
    {11, "TGorizFm", L::Single, 15, "DrawFormulaR", S::Hist1, 6, 0, 6, 0, 19, "goriz.bmp"},
    {12, "TGorizFm1", L::Single, 16, "DrawFormulaR", S::Hist1, 303, 0, 303, 0, 303, "goriz.bmp"},
    {13, "TGoriz2Fm", L::Single, 17, "", S::Hist1, 38, 0, 38, 0, 50, "goriz2.bmp"},
    {14, "TGoriz2_1Fm", L::Single, 18, "DrawFormulaR", S::Hist1, 305, 0, 305, 0, 305, "goriz2_1.bmp"},
    {15, "TGorNapFm", L::Single, 21, "DrawFormulaR:1;DrawFormulaR:2", S::Hist1, 48, 0, 112, 0, 0, "GorNap.bmp"},
    {16, "TUGorizFm", L::Single, 20, "DrawFormulaR", S::Hist1, 5, 0, 5, 0, 23, "ugoriz.bmp"},
    {17, "TDVertFm", L::Single, 23, "DrawFormulaR", S::Hist1, 4, 0, 4, 0, 18, "vert.bmp"},
    {18, "TDVertFm1", L::Single, 24, "DrawFormulaR", S::Hist1, 302, 0, 302, 0, 302, "vert1.bmp"},
    {19, "TVert2Fm", L::Single, 25, "", S::Hist1, 36, 0, 36, 0, 51, "vert2.bmp"},
    {20, "TVert2_1F", L::Single, 26, "DrawFormulaPekv;DrawFormulaR", S::Hist1, 40, 0, 40, 0, 53, "Vert2_1.bmp"},
    {21, "TVert2_2F", L::Single, 27, "DrawFormulaPekv;DrawFormulaR", S::Hist1, 304, 0, 304, 0, 304, "Vert2_2.bmp"},
    {22, "TUVertFm", L::Single, 29, "DrawFormulaR", S::Hist1, 3, 0, 3, 0, 25, "UVert.bmp"},
    {23, "TUVert2Fm", L::Single, 30, "DrawFormulaPekv;DrawFormulaR", S::Hist1, 39, 0, 39, 0, 52, "UVert2.bmp"},
    {24, "TVertNasF", L::Single, 32, "DrawFormulaR", S::Hist1, 42, 0, 102, 0, 102, "VertNas.bmp"},
    {25, "TDVertNapF", L::Single, 33, "DrawFormulaR", S::Hist1, 49, 0, 113, 0, 117, "DVertNap.bmp"},
    {26, "TUVertNapF", L::Single, 34, "DrawFormulaR", S::Hist1, 50, 0, 114, 0, 118, "UVertNap.bmp"},
    {27, "TDGlubFrm", L::Single, 36, "DrawFormulaR", S::DGlubNap0, 2, 0, 107, 0, 107, "DGlub.bmp"},
    {28, "TDGlubNapF", L::Single, 37, "DrawFormulaR", S::DGlubNap0, 1, 0, 106, 0, 106, "DGlubNap.bmp"},
    {29, "TDGlubNapF1", L::Single, 38, "DrawFormulaPekv;DrawFormulaR", S::DGlubNap0, 4, 0, 109, 0, 110,
     "DGlubNap1.bmp"},
    {30, "TUGlubNapF", L::Single, 39, "DrawFormulaPekv;DrawFormulaR", S::DGlubNap0, 3, 0, 108, 0, 111,
     "UGlubNap.bmp"},
    {31, "TStandFrm", L::Complex, 1, "DrawFormulaRV1;DrawFormulaRV;DrawFormulaRG1;DrawFormulaRG;DrawFormulaR",
     S::History, 0, 0, 101, 0, 26, "StandFrm.bmp"},
    {32, "TGreben2F", L::Complex, 2,
     "DrawFormulaPe_v;DrawFormulaRV;DrawFormulaGV;DrawFormulaRG;DrawFormulaGG;DrawFormulaB1;DrawFormulaB2;"
     "DrawFormulaKI;DrawFormulaR",
     S::Hist1, 306, 0, 306, 0, 0, "Grebenka.bmp"},
    {33, "TKontur2F1", L::Complex, 3,
     "DrawFormulaPe_v;DrawFormulaRV;DrawFormulaGV;DrawFormulaRG;DrawFormulaGG;DrawFormulaR", S::Hist1, 400, 0,
     400, 0, 400, "Kontur2F1.bmp"},
    {34, "TSet1_Frm", L::Complex, 9, "DrawFormulaR", S::Hist1, 20, 0, 20, 0, 27, "Setka1.bmp"},
    {35, "TSet3_Frm", L::Complex, 10, "DrawFormulaR", S::Hist1, 22, 0, 22, 0, 29, "Setka3_1.bmp"},
    {36, "THorSet2F", L::Complex, 11,
     "DrawFormulaQLowRatio;DrawFormulaQMidRatio;DrawFormulaQHighRatio;DrawFormulaB1;DrawFormulaB2;DrawFormulaR",
     S::Hist1, 300, 0, 300, 0, 300, "HorSet2.bmp"},
    {37, "TLuchForm", L::Complex, 15, "DrawFormulaR1;DrawFormulaR", S::Hist1, 32, 0, 32, 0, 0, "luch1.bmp"},
    {38, "TLuchFrm1", L::Complex, 16, "DrawFormulaR1;DrawFormulaR", S::Hist1, 47, 0, 111, 0, 0, "ULuch.bmp"},
    {39, "TULuchFrm", L::Complex, 19, "DrawFormulaN_n;DrawFormulaR", S::Hist1, 46, 0, 110, 0, 0, "ULuch.bmp"},
    {40, "TLuchVert2F", L::Complex, 20, "DrawFormulaR", S::Hist1, 402, 0, 402, 0, 402, "LuchVert2.bmp"},
    {41, "TNaklForm", L::Complex, 22, "DrawFormulaR", S::Hist1, 403, 0, 403, 0, 403, "NaklElek.bmp"},
    {42, "TParalFm", L::Complex, 24, "DrawFormulaR1;DrawFormulaR", S::Hist1, 33, 0, 33, 0, 42, "paralel.bmp"},
    {43, "TDPlManyF", L::Complex, 27, "DrawFormulaR:1;DrawFormulaR:2", S::Hist1, 401, 0, 401, 0, 0,
     "PlastMany1.bmp"},
    {44, "TSet2_Frm", L::Complex, 29, "DrawFormulaR", S::Hist1, 21, 0, 21, 0, 28, "Setka2.bmp"},
    {45, "TSet6_Frm", L::Complex, 30,
     "DrawFormulaC;DrawFormulaTotn;DrawFormulaD_P1Less;DrawFormulaD_P1Greater;DrawFormulaPekv;DrawFormulaR",
     S::Hist1, 405, 0, 405, 0, 405, "Setka6.bmp"},
    {46, "TSet4_Frm", L::Complex, 33, "DrawFormulaR11;DrawFormulaR22;DrawFormulaR12;DrawFormulaR", S::Hist1, 43,
     0, 103, 0, 103, "Setka5.bmp"},
    {47, "TSet5_Frm", L::Complex, 34,
     "DrawFormulaE;DrawFormulaKts;DrawFormulaC11;DrawFormulaC22;DrawFormulaC12;DrawFormulaR", S::Hist1, 44, 0,
     104, 0, 104, "Setka5.bmp"},
    {48, "TKontur2F", L::Complex, 35,
     "DrawFormulaD;DrawFormulaPekv_P1Greater;DrawFormulaB_P1Greater;DrawFormulaPekv_P1Less;DrawFormulaB_P1Less;"
     "DrawFormulaR",
     S::Hist1, 200, 0, 200, 0, 130, "Kontur2.bmp"},
    {49, "TKonturNF", L::Complex, 36,
     "DrawFormulaR0;DrawFormulaPekvLine1+DrawFormulaPekvLine2+DrawFormulaPekvLine3;DrawFormulaR", S::DGlubNap0,
     10, 0, 201, 0, 131, "KonturN.bmp"},
    {50, "TKonturEiF", L::Complex, 37, "DrawFormulaR0;DrawFormulaPekv;DrawFormulaR", S::Hist1, 202, 0, 202, 0,
     132, "KonturEi.bmp"},
    {51, "TSlKomb2F", L::Complex, 38,
     "DrawFormulaQLowRatio;DrawFormulaQMidRatio;DrawFormulaQHighRatio;DrawFormulaB1;DrawFormulaB2;DrawFormulaR",
     S::Hist1, 301, 0, 301, 0, 301, "SlKomb2F.bmp"},
    {52, "TChemVertF", L::Complex, 40, "DrawFormulaR", S::Hist1, 51, 0, 115, 0, 120, "ChemVert.bmp"},
    {53, "TFundForm", L::Structures, 1,
     "DrawFormulaRfPile;DrawFormulaDfByArea;DrawFormulaDfByPerimeter;DrawFormulaRfPrefab;DrawFormulaRpl;"
     "DrawFormulaDplByArea;DrawFormulaDplByPerimeter;DrawFormulaRst;DrawFormulaR",
     S::Hist1, 34, 35, 34, 35, 43, "fund1.bmp"},
    {54, "TFundFrm2", L::Structures, 2, "DrawFormulaR", S::Hist1, 404, 0, 404, 0, 404, "Fund2F_1.bmp"},
    {55, "TGBFundFm", L::Structures, 5,
     "DrawFormulaPekv;DrawFormulaA;DrawFormulaB;DrawFormulaK;DrawFormulaRWithCoating;DrawFormulaR", S::Hist1, 30,
     0, 30, 0, 30, "GBFund.bmp"},
    {56, "TMKFundFm", L::Structures, 6,
     "DrawFormulaPekv;DrawFormulaA;DrawFormulaB;DrawFormulaRb;DrawFormulaDk;DrawFormulaE1;DrawFormulaKi;"
     "DrawFormulaSRb;DrawFormulaDekv;DrawFormulaE2;DrawFormulaC;DrawFormulaR",
     S::HistMK0, 0, 0, 100, 0, 33, "MKFund.bmp"},
    {57, "TTruboFm", L::Structures, 11, "DrawFormulaR", S::Hist1, 15, 0, 15, 0, 31, "goriz.bmp"},
    {58, "TEstakFm", L::Structures, 13,
     "DrawFormulaPekv;DrawFormulaA;DrawFormulaB;DrawFormulaR0ByT;DrawFormulaR0ByD;DrawFormulaRp", S::Hist1, 31, 0,
     31, 0, 32, "Estakada.bmp"},
    {59, "TGDPolFrm", L::Structures, 15, "DrawFormulaRp;DrawFormulaR", S::Hist1, 45, 0, 105, 0, 105,
     "GDPolot.bmp"},
    {60, "TRudForm", L::Structures, 17, "DrawFormulaRZhila;DrawFormulaRLinza", S::Hist1, 52, 0, 116, 0, 121,
     "RudaZhila.bmp"},
    {61, "TVertNFrm", L::Single, 28,
     "DrawFormulaPe1;DrawFormulaPe2ByResistivity;DrawFormulaPe2ByConductivity;DrawFormulaR", S::DGlubNap0, 20, 0,
     500, 0, 500, "VertNto2.bmp"},
    {62, "TGorNFrm", L::Single, 19,
     "DrawFormulaPe1;DrawFormulaPe2ByResistivity;DrawFormulaPe2ByConductivity;DrawFormulaR", S::DGlubNap0, 21, 0,
     501, 0, 501, "GorNto2.bmp"},
    {63, "TGorSetNF", L::Complex, 12,
     "DrawFormulaPe1;DrawFormulaPe2ByResistivity;DrawFormulaPe2ByConductivity;DrawFormulaR", S::DGlubNap0, 22, 0,
     502, 0, 502, "GorSetNto2.bmp"},
    {64, "TUVertNFm", L::Single, 31,
     "DrawFormulaPe1;DrawFormulaPe2ByResistivity;DrawFormulaPe2ByConductivity;DrawFormulaR", S::DGlubNap0, 23, 0,
     503, 0, 503, "UVertNto2.bmp"},
    {65, "TLuchNFrm", L::Complex, 18,
     "DrawFormulaPe1;DrawFormulaPe2ByResistivity;DrawFormulaPe2ByConductivity;DrawFormulaR1;DrawFormulaR",
     S::DGlubNap0, 25, 0, 505, 0, 505, "LuchNto2.bmp"},
    {66, "TVertSetF", L::Complex, 31,
     "DrawFormulaC;DrawFormulaTotn;DrawFormulaPe1;DrawFormulaPe2ByResistivity;DrawFormulaPe2ByConductivity;"
     "DrawFormulaR",
     S::DGlubNap0, 24, 0, 504, 0, 504, "VertSetNto2.bmp"},
    {67, "TGorSetN1F", L::Complex, 13,
     "DrawFormulaPe1;DrawFormulaPe2ByResistivity;DrawFormulaPe2ByConductivity;DrawFormulaM;DrawFormulaR",
     S::DGlubNap0, 30, 0, 600, 0, 601, "GorSetNto2.bmp"},
    {68, "TVertSetN1F", L::Complex, 32,
     "DrawFormulaC;DrawFormulaM;DrawFormulaPe1;DrawFormulaPe2ByResistivity;DrawFormulaPe2ByConductivity;"
     "DrawFormulaKoefA;DrawFormulaR",
     S::DGlubNap0, 31, 0, 601, 0, 600, "VertSetNto2.bmp"},
    {69, "TStandFmD", L::Complex, 4, "DrawFormulaRV;DrawFormulaRG;DrawFormulaR", S::Hist1, 701, 0, 701, 0, 700,
     "StandFmD.bmp"},
    {70, "TLuch2Frm", L::Complex, 17, "DrawFormulaR", S::Hist1, 702, 0, 702, 0, 0, "Luch2Frm.bmp"},
    {71, "TParalFm2", L::Complex, 25, "DrawFormulaR", S::Hist1, 703, 0, 703, 0, 702, "ParalFm2.bmp"},
    {72, "TStandNFm", L::Complex, 5,
     "DrawFormulaPe1_v;DrawFormulaPe2_vByResistivity;DrawFormulaPe2_vByConductivity;DrawFormulaPe1_g;"
     "DrawFormulaPe2_gByResistivity;DrawFormulaPe2_gByConductivity;DrawFormulaRV1;DrawFormulaRV;DrawFormulaRG1;"
     "DrawFormulaRG;DrawFormulaR",
     S::DGlubNap0, 704, 0, 704, 0, 703, "StandNFm.bmp"},
    {73, "TStanNapNF", L::Complex, 7,
     "DrawFormulaPe1_v;DrawFormulaPe2_vByResistivity;DrawFormulaPe2_vByConductivity;DrawFormulaPe1_g;"
     "DrawFormulaPe2_gByResistivity;DrawFormulaPe2_gByConductivity;DrawFormulaRV1;DrawFormulaRV;"
     "DrawFormulaRG1:1;DrawFormulaRG1:2;DrawFormulaRG;DrawFormulaR",
     S::DGlubNap0, 705, 0, 705, 0, 705, "StanNapNF.bmp"},
    {74, "THakVertF", L::Complex, 41,
     "DrawFormulaPe1_v;DrawFormulaPe2_vByResistivity;DrawFormulaPe2_vByConductivity;DrawFormulaPe1_g;"
     "DrawFormulaPe2_gByResistivity;DrawFormulaPe2_gByConductivity;DrawFormulaRV1Variant1;DrawFormulaRV1Variant2;"
     "DrawFormulaRV;DrawFormulaRG1;DrawFormulaRG;DrawFormulaR",
     S::DGlubNap0, 800, 0, 800, 0, 800, "HakVertF.bmp"},
    {75, "THakGorF", L::Complex, 42,
     "DrawFormulaPe1;DrawFormulaPe2ByResistivity;DrawFormulaPe2ByConductivity;DrawFormulaRe1:1;DrawFormulaRe1:2;"
     "DrawFormulaR",
     S::DGlubNap0, 801, 0, 801, 0, 801, "HakGorF.bmp"},
    {76, "TUBakNFm", L::Structures, 19,
     "DrawFormulaPe1;DrawFormulaPe2ByResistivity;DrawFormulaPe2ByConductivity;DrawFormulaR", S::DGlubNap0, 802, 0,
     802, 0, 802, "UBakFrm.bmp"},
    {77, "TFundNFrm", L::Structures, 7,
     "DrawFormulaPe1;DrawFormulaPe2ByResistivity;DrawFormulaPe2ByConductivity;DrawFormulaR", S::DGlubNap0, 803, 0,
     803, 0, 803, "FundNFm.bmp"},
    {78, "TStandNFm1", L::Complex, 6,
     "DrawFormulaPe1_v;DrawFormulaPe2_vByResistivity;DrawFormulaPe2_vByConductivity;DrawFormulaPe1_g;"
     "DrawFormulaPe2_gByResistivity;DrawFormulaPe2_gByConductivity;DrawFormulaRV1;DrawFormulaRV;DrawFormulaRG1;"
     "DrawFormulaRG;DrawFormulaR",
     S::DGlubNap0, 900, 0, 900, 0, 900, "StandNFm1.bmp"},
    {79, "TFundSvNF", L::Structures, 3,
     "DrawFormulaPe1_v;DrawFormulaPe2_vByResistivity;DrawFormulaPe2_vByConductivity;DrawFormulaPe1_g;"
     "DrawFormulaPe2_gByResistivity;DrawFormulaPe2_gByConductivity;DrawFormulaDstByArea;DrawFormulaDstByPerimeter;"
     "DrawFormulaRV1;DrawFormulaRV;DrawFormulaRG1;DrawFormulaRG;DrawFormulaR",
     S::DGlubNap0, 901, 0, 901, 0, 901, "FundSvNF.bmp"},
    {80, "TUglGorNF", L::Structures, 9,
     "DrawFormulaPe1;DrawFormulaPe2ByResistivity;DrawFormulaPe2ByConductivity;DrawFormulaR", S::DGlubNap0, 902, 0,
     902, 0, 902, "UglZaz1.bmp"},
};

// Splits a drawer list in three steps: marks at ';', pictures of a mark at '+', then the variant
// at ':'. For record 49 the text gives three marks with 1, 3 and 1 pictures, the middle one
// holding DrawFormulaPekvLine1 to DrawFormulaPekvLine3. Nothing is checked here: a misspelt name
// goes through unchanged.
std::vector<MarkDrawers> parseDrawers(const QString& className, const QString& text)
{
    std::vector<MarkDrawers> marks;
    // Needed because splitting an empty string yields one empty piece, not none. Without this
    // return records 13 and 19 would get a mark whose drawer name is just the class name and a
    // dot.
    if (text.isEmpty()) return marks;
    // Empty pieces are kept by split, so a doubled or trailing ';' would add a mark with a
    // nameless drawer. Long lists in kRows are adjacent literals that the compiler joins, so each
    // part but the last must end in ';'. If it were dropped after DrawFormulaB2 in record 32, the
    // name would run on into DrawFormulaKI and the form would have 8 marks, not 9.
    for (const QString& mark : text.split(u';')) {
        MarkDrawers pictures;
        // A mark without '+' comes back from split as a single piece, so the usual case of one
        // picture needs no branch of its own. Only record 49 uses '+'.
        for (const QString& picture : mark.split(u'+')) {
            // Gives -1 when the picture has no variant, and both lines below test for that.
            const int colon = picture.indexOf(u':');
            DrawerRef ref;
            // The name is qualified by the class because the forms share operation names:
            // DrawFormulaR appears in nearly every row. Record 1 gives "TDKrugFrm.DrawFormulaR".
            // The variant is cut off first, so DrawFormulaRe1:1 and DrawFormulaRe1:2 of record 75
            // both give "THakGorF.DrawFormulaRe1".
            ref.name = className + u'.' + (colon < 0 ? picture : picture.left(colon));
            // Variants are written from 1, which leaves 0 to mean that none was given. toInt()
            // also returns 0 for text that is not a number, so a mistyped variant looks the same
            // as an absent one.
            ref.variant = colon < 0 ? 0 : picture.mid(colon + 1).toInt();
            // Appending keeps the pictures of a mark in the order they are written.
            pictures.push_back(ref);
        }
        // The index of a mark in the result is its position in the text, counted from 0. For
        // record 6 index 0 is DrawFormulaPekv, and indexes 1 and 2 are the two variants of
        // DrawFormulaR.
        marks.push_back(pictures);
    }
    return marks;
}

// Lets the lists below be written as plain pairs of text and icon. The order is kept and nothing
// is filtered out, separators included, which is what the item numbers rely on.
std::vector<CalcListEntry> entries(std::initializer_list<std::pair<const char*, const char*>> items)
{
    std::vector<CalcListEntry> out;
    // The texts are Cyrillic, so they must be decoded as UTF-8 and this source file must stay in
    // that encoding; fromLatin1(), which is enough for the ASCII names in kRows, would garble
    // them. Each QString holds its own copy of the text.
    for (const auto& [text, icon] : items) out.push_back({QString::fromUtf8(text), QString::fromUtf8(icon)});
    return out;
}

}  // namespace

// Returns a reference to a list that lives until the program ends, so callers may keep it. The
// first call builds all three lists, whichever kind is asked for, and later calls only choose
// between them.
const std::vector<CalcListEntry>& calcList(CalcListKind kind)
{
    // 39 entries, 6 of them separators. Position matters more than text here: the item numbers of
    // the Single rows point into this order, so two entries may be swapped only together with the
    // items of their rows. Icons may repeat, as ilUKrugPl.bmp does for the round, rectangular and
    // square plates on the surface.
    static const std::vector<CalcListEntry> single = entries({
        {"Кольцевой заземлитель в земле...", "ilDKol.bmp"},
        {"Кольцевой заземлитель у поверхности земли...", "ilUKol.bmp"},
        {kSep, ""},
        {"Круглая пластина в земле...", "ilDKrugPl.bmp"},
        {"Круглая пластина на поверхности земли...", "ilUKrugPl.bmp"},
        {kSep, ""},
        {"Прямоугольная пластина в земле (поставлена на ребро)...", "ilDPrPlast.bmp"},
        {"Прямоугольная пластина в двухслойной земле (поставлена на ребро)...", "ilDPrPlast2.bmp"},
        {"Прямоугольная пластина на поверхности земли...", "ilUKrugPl.bmp"},
        {"Квадратная пластина на поверхности земли...", "ilUKrugPl.bmp"},
        {kSep, ""},
        {"Сферический заземлитель в земле...", "ilDSfera.bmp"},
        {"Полусферический заземлитель на поверхности земли...", "ilUSfera.bmp"},
        {kSep, ""},
        {"Горизонтальный заземлитель в земле...", "ilDKrugPl.bmp"},
        {"Горизонтальный заземлитель в земле 1...", "ilDKrugPl.bmp"},
        {"Горизонтальный заземлитель в двухслойной земле...", "ilDGoriz2.bmp"},
        {"Горизонтальный заземлитель в двухслойной земле 1...", "ilDGoriz2.bmp"},
        {"Горизонтальный заземлитель в многослойной земле (2-слойная модель)...", "ilDGoriz2.bmp"},
        {"Горизонтальный заземлитель на поверхности земли...", "ilUKrugPl.bmp"},
        {"Горизонтальный заземлитель в земле с наполнителем...", "ilGorNap.bmp"},
        {kSep, ""},
        {"Вертикальный заземлитель в земле...", "ilDVert.bmp"},
        {"Вертикальный заземлитель в земле 1...", "ilDVert.bmp"},
        {"Вертикальный заземлитель в двухслойной земле 1...", "ilDVert2.bmp"},
        {"Вертикальный заземлитель в двухслойной земле 2...", "ilDVert2.bmp"},
        {"Вертикальный заземлитель в двухслойной земле 3...", "ilDVert2.bmp"},
        {"Вертикальный заземлитель в многослойной земле (2-слойная модель)...", "ilDGlub.bmp"},
        {"Вертикальный заземлитель у поверхности земли...", "ilUVert.bmp"},
        {"Вертикальный заземлитель у поверхности двухслойной земли...", "ilUVert2.bmp"},
        {"Вертикальный заземлитель у поверхности многослойной земли (2-слойная модель)...", "ilUVert2.bmp"},
        {"Вертикальный заземлитель в насыпном грунте...", "ilUVertNas.bmp"},
        {"Вертикальный заземлитель в земле с наполнителем...", "ilDVertNap.bmp"},
        {"Вертикальный заземлитель у поверхности земли с наполнителем...", "ilUVertNap.bmp"},
        {kSep, ""},
        {"Глубинный заземлитель в многослойном грунте...", "ilDGlub.bmp"},
        {"Глубинный заземлитель в многослойном грунте с наполнителем 1...", "ilDGlubNas.bmp"},
        {"Глубинный заземлитель в многослойном грунте с наполнителем 2...", "ilDGlubNas.bmp"},
        {"Глубинный заземлитель у поверхности многослойного грунта с наполнителем...", "ilUGlubNas.bmp"},
    });
    // 42 entries, 7 of them separators, addressed by the Complex rows. Variants of one device
    // stand together though their records are far apart: entries 1 to 7 belong to records 31, 32,
    // 33, 69, 72, 78 and 73. Putting a new variant into such a group means raising the item of
    // every Complex row after it.
    static const std::vector<CalcListEntry> complex = entries({
        {"Стандартное заземляющее устройство...", "ilStand.bmp"},
        {"Сложный заземлитель в виде \"гребенки\" в двухслойной земле...", "ilGreben.bmp"},
        {"Сложный заземлитель в виде \"контура\" в двухслойной земле...", "ilStand.bmp"},
        {"Стандартное заземляющее устройство в двухслойной земле...", "ilStand.bmp"},
        {"Стандартное заземляющее устройство в многослойной земле (2-слойная модель)...", "ilStand.bmp"},
        {"Стандартное заземляющее устройство в многослойной земле 1 (2-слойная модель)...", "ilStand.bmp"},
        {"Стандартное заземляющее устройство в многослойной земле с наполнителем (2-слойная модель)...",
         "ilStandNap.bmp"},
        {kSep, ""},
        {"Сетка из горизонтальных электродов в земле...", "ilSet1.bmp"},
        {"Горизонтальная прямоугольная решетка, размещенная на глубине...", "ilSet1.bmp"},
        {"Горизонтальная сетка в двухслойной земле...", "ilSet1.bmp"},
        {"Горизонтальная сетка в многослойной земле (2-слойная модель)...", "ilSet1.bmp"},
        {"Горизонтальная сетка в многослойной земле 1 (2-слойная модель)...", "ilSet1.bmp"},
        {kSep, ""},
        {"Лучевой заземлитель в земле...", "ilLuch.bmp"},
        {"Многолучевой заземлитель в земле...", "ilLuch.bmp"},
        {"Лучевой заземлитель в двухслойной земле...", "ilLuch.bmp"},
        {"Многолучевой заземлитель в многослойной земле (2-слойная модель)...", "ilLuch.bmp"},
        {"Многолучевой заземлитель у поверхности земли...", "ilULuch.bmp"},
        {"Многолучевой заземлитель с вертикальными электродами в двухслойной земле...", "ilLuchVert.bmp"},
        {kSep, ""},
        {"Симметрично размещенные наклонные электроды у поверхности земли...", "ilUNakl.bmp"},
        {kSep, ""},
        {"Параллельно уложенные горизонтальные полосовые электроды...", "ilPolos.bmp"},
        {"Параллельно уложенные горизонтальные полосовые электроды в двухслойной земле...", "ilPolos.bmp"},
        {kSep, ""},
        {"Многопластинчатый заземлитель в земле...", "ilDPlMany.bmp"},
        {kSep, ""},
        // The next two texts keep their two spaces before "электродами".
        {"Квадратная сетка с квадратными ячейками и вертикальными  электродами...", "ilSet2.bmp"},
        {"Горизонтальная сетка с вертикальными  электродами в двухслойной земле...", "ilSet2.bmp"},
        {"Горизонтальная сетка с вертикальными электродами в многослойной земле (2-слойная модель)...",
         "ilSet5.bmp"},
        {"Горизонтальная сетка с вертикальными электродами в многослойной земле 1 (2-слойная модель)...",
         "ilSet5.bmp"},
        {"Контурный заземлитель из горизонтальной сетки и вертикальных электродов в земле...", "ilSet5.bmp"},
        {"Сложный заземлитель из горизонтальной сетки и вертикальных электродов...", "ilSet5.bmp"},
        {"Контурный заземлитель из горизонтальной сетки и вертикальных электродов в двухслойной земле...",
         "ilSet5.bmp"},
        {"Контурный заземлитель из горизонтальной сетки и вертикальных электродов в многослойной земле...",
         "ilSet5.bmp"},
        {"Контурный заземлитель в земле с непрерывным изменением удельного сопротивления по глубине...",
         "ilSet5.bmp"},
        {"Сложный комбинированный заземлитель в двухслойной земле...", "ilSet2.bmp"},
        {kSep, ""},
        {"Вертикальные химические электроды ERICO...", "ilChemVert.bmp"},
        {"Вертикальные электролитические электроды Hakel (2-слойная модель)...", "ilChemVert.bmp"},
        {"Горизонтальные электролитические электроды Hakel (2-слойная модель)...", "ilHakGorNap.bmp"},
    });
    // 19 entries, 7 of them separators, addressed by the Structures rows. For example, entry 4 is
    // a separator, so the building foundation of record 55 has item 5, and the metal tank of
    // record 76 has item 19, the last one.
    static const std::vector<CalcListEntry> structures = entries({
        {"Железобетонные фундаменты...", "ilGBFund.bmp"},
        {"Железобетонные фундаменты в двухслойной земле...", "ilGBFund2.bmp"},
        {"Железобетонные фундаменты в многослойной земле (2-слойная модель)...", "ilGBFundN.bmp"},
        {kSep, ""},
        {"Железобетонный фундамент здания...", "ilGBFundZd.bmp"},
        {"Фундаментное поле здания с металлическими колоннами...", "ilMKFund.bmp"},
        {"Фундамент у поверхности многослойной земли (2-слойная модель)...", "ilFundNFrm.bmp"},
        {kSep, ""},
        {"Углубленные заземлители возле фундамента в многослойной земле (2-слойная модель)...", "ilUglGorNF.bmp"},
        {kSep, ""},
        {"Трубопровод в земле...", "ilDKrugPl.bmp"},
        {kSep, ""},
        {"Технологическая эстакада (кабельная галерея)...", "ilEstakada.bmp"},
        {kSep, ""},
        {"Рельсовая сеть...", "ilRels.bmp"},
        {kSep, ""},
        {"Рудное месторождение...", "ilRuda.bmp"},
        {kSep, ""},
        {"Металлический бак у поверхности многослойной земли (2-слойная модель)...", "ilBak.bmp"},
    });
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // here when a kind is added. Until it gets its own case, a new kind would receive the
    // structures list.
    switch (kind) {
    case CalcListKind::Single: return single;
    case CalcListKind::Complex: return complex;
    case CalcListKind::Structures: break;
    }
    // Standing after the switch, this gives the function a return value on every path, including a
    // kind that matches no case.
    return structures;
}

// Gives the registry form of kRows: strings as QString and drawer lists already split. The result
// keeps the row order and is built once, so references and pointers to its elements stay valid for
// the life of the program.
const std::vector<CalcForm>& calcForms()
{
    // The lambda is called at once, on the first call of the function, and lets the vector be
    // filled in a loop and still be const. kRows holds only constants, so it is ready even if that
    // first call comes while other static objects are being initialised.
    static const std::vector<CalcForm> forms = [] {
        std::vector<CalcForm> out;
        // Each field of a row is copied by name, so a field added to Row reaches the callers only
        // when a line for it is added to this loop.
        for (const Row& r : kRows) {
            CalcForm f;
            f.record = r.record;
            f.className = QString::fromLatin1(r.className);
            // Drops the leading T, so TDKrugFrm becomes DKrugFrm. This needs every class name in
            // the table to start with that letter; any other first letter would be lost just the
            // same.
            f.instanceName = f.className.mid(1);
            f.list = r.list;
            f.item = r.item;
            // Takes the class name already converted above, so that assignment has to come first;
            // with an empty name the drawers would all begin with a bare dot.
            f.marks = parseDrawers(f.className, QString::fromLatin1(r.drawers));
            // Copied next to the saved code because the two identify a saved calculation only as a
            // pair.
            f.store = r.store;
            // Zero is a real code here, not a gap: records 31 and 56 are saved under 0, each being
            // the only row of its store, History and HistMK0.
            f.savedCode = r.saved;
            f.savedCodeAlt = r.savedAlt;
            f.fittingCode = r.fitting;
            f.fittingCodeAlt = r.fittingAlt;
            f.helpContext = r.help;
            f.picture = QString::fromLatin1(r.picture);
            out.push_back(f);
        }
        return out;
    }();
    return forms;
}

}  // namespace app
