-- Tolmar ZU 3.2: every table of the data store.
-- One SQLite table per former data file, named after the file without its extension.
-- Fields keep their names, order and types: real -> REAL, integer -> INTEGER,
-- text/memo -> TEXT (no length limits: a stored text is never cut),
-- logical -> INTEGER 0/1, date and time -> TEXT (ISO 8601), auto-increment key ->
-- INTEGER PRIMARY KEY AUTOINCREMENT.
-- Every coefficient table carries a UNIQUE index on its argument columns.
-- SQLite index names are global to the database: the secondary index iOtnosh that
-- Kivz and KIGZ both carry is named Kivz_iOtnosh and KIGZ_iOtnosh here.

------------------------------------------------------------------------------
-- Reference tables
------------------------------------------------------------------------------

CREATE TABLE IF NOT EXISTS raion (
  Raion TEXT,
  JanTemp1 INTEGER, JanTemp2 INTEGER,
  JuneTemp1 INTEGER, JuneTemp2 INTEGER,
  IceWater1 INTEGER, IceWater2 INTEGER,
  V3p REAL, V3s REAL, V3m REAL,
  V5p REAL, V5s REAL, V5m REAL,
  G10p REAL, G10s REAL, G10m REAL,
  G50p REAL, G50s REAL, G50m REAL
);

CREATE TABLE IF NOT EXISTS P_udel (
  Grunt TEXT NOT NULL,
  PMin REAL,
  PMax REAL,
  PDefault REAL,
  GruntColor INTEGER,
  Vkl INTEGER
);

CREATE TABLE IF NOT EXISTS ro_inc (
  Kod INTEGER PRIMARY KEY AUTOINCREMENT,
  MinValue REAL,
  MaxValue REAL,
  Inc1 REAL,
  Inc2 REAL,
  Inc3 REAL
);

-- Section tables (sizes in metres, sections in mm2, masses in kg per metre).
CREATE TABLE IF NOT EXISTS st_krug (Diam REAL, Sech REAL, Massa REAL);
CREATE TABLE IF NOT EXISTS st_kvad (Storona REAL, Sech REAL, Massa REAL);
CREATE TABLE IF NOT EXISTS st_polos (Shir REAL, Tol REAL, Sech REAL, Massa REAL);
CREATE TABLE IF NOT EXISTS st_truba (Diam REAL, Tol REAL, Massa REAL);
CREATE TABLE IF NOT EXISTS st_uglov (Shir REAL, Tol REAL, Sech REAL, Massa REAL);
CREATE TABLE IF NOT EXISTS truboprov (Diam REAL, Tol REAL);
CREATE TABLE IF NOT EXISTS cu_krug (Diam REAL, Massa REAL, Sech REAL);
CREATE TABLE IF NOT EXISTS cu_polos (Shir REAL, Tol REAL, Massa REAL, Sech REAL);
CREATE TABLE IF NOT EXISTS st_krug_cu (Diam REAL, Massa REAL, Sech REAL);
CREATE TABLE IF NOT EXISTS st_krug_nzh (Diam REAL, Massa REAL, Sech REAL);
CREATE TABLE IF NOT EXISTS st_krug_zn (Diam REAL, Massa REAL, Sech REAL);
CREATE TABLE IF NOT EXISTS st_polos_zn (Shir REAL, Tol REAL, Massa REAL, Sech REAL);

-- Soil-corrosivity chain: korgrunt0 -> korgrunt1 -> ... -> korgrunt4 (Kod0 = master's Kod).
CREATE TABLE IF NOT EXISTS korgrunt0 (
  Kod INTEGER PRIMARY KEY AUTOINCREMENT,
  Name TEXT,
  Pmin REAL,
  Pmax REAL
);
CREATE TABLE IF NOT EXISTS korgrunt1 (
  Kod INTEGER PRIMARY KEY AUTOINCREMENT,
  Kod0 INTEGER,
  Vid TEXT
);
CREATE TABLE IF NOT EXISTS korgrunt2 (
  Kod INTEGER PRIMARY KEY AUTOINCREMENT,
  Kod0 INTEGER,
  Status TEXT
);
CREATE TABLE IF NOT EXISTS korgrunt3 (
  Kod INTEGER PRIMARY KEY AUTOINCREMENT,
  Kod0 INTEGER,
  Construct TEXT
);
CREATE TABLE IF NOT EXISTS korgrunt4 (
  Kod INTEGER PRIMARY KEY AUTOINCREMENT,
  Kod0 INTEGER,
  Razmer TEXT
);
CREATE INDEX IF NOT EXISTS korgrunt1_Kod0 ON korgrunt1 (Kod0);
CREATE INDEX IF NOT EXISTS korgrunt2_Kod0 ON korgrunt2 (Kod0);
CREATE INDEX IF NOT EXISTS korgrunt3_Kod0 ON korgrunt3 (Kod0);
CREATE INDEX IF NOT EXISTS korgrunt4_Kod0 ON korgrunt4 (Kod0);

-- Protective coatings.
CREATE TABLE IF NOT EXISTS pokrutie0 (
  Kod INTEGER PRIMARY KEY AUTOINCREMENT,
  Vid TEXT
);
CREATE INDEX IF NOT EXISTS siVid ON pokrutie0 (Vid);
CREATE TABLE IF NOT EXISTS pokrutie1 (
  Kod INTEGER PRIMARY KEY AUTOINCREMENT,
  Kod0 INTEGER,
  Tol REAL,
  Sloev TEXT,
  Var INTEGER,
  Ri REAL,
  Sreda TEXT
);
CREATE INDEX IF NOT EXISTS pokrutie1_Kod0 ON pokrutie1 (Kod0);

-- Object kinds of the constructor plans.
CREATE TABLE IF NOT EXISTS spr_obj (
  Kod INTEGER PRIMARY KEY AUTOINCREMENT,
  Name TEXT,
  Dlina REAL,
  Shir REAL,
  Forma TEXT
);
CREATE INDEX IF NOT EXISTS siName ON spr_obj (Name);

-- Product tables.
CREATE TABLE IF NOT EXISTS ChemVert (L REAL, Ld REAL);
CREATE TABLE IF NOT EXISTS HakVert (
  Name TEXT, Material TEXT, D REAL, L REAL, Massa REAL
);
CREATE TABLE IF NOT EXISTS HakGoriz (
  Name TEXT, Material TEXT, D REAL, L REAL, Lv REAL, Massa REAL
);

-- Foundation brands (read by position: the order of the fields matters).
CREATE TABLE IF NOT EXISTS sv_fund (
  Kod INTEGER PRIMARY KEY AUTOINCREMENT,
  Marka TEXT, Dlina REAL, Diam REAL
);
CREATE TABLE IF NOT EXISTS sb_fund (
  Kod INTEGER PRIMARY KEY AUTOINCREMENT,
  Marka TEXT, DlinaSt REAL, DiamSt REAL, DlinaPl REAL, ShirPl REAL, VusPl REAL
);
CREATE TABLE IF NOT EXISTS sv_fund1 (
  Kod INTEGER PRIMARY KEY AUTOINCREMENT,
  Marka TEXT, Dlina REAL, Diam REAL
);
CREATE TABLE IF NOT EXISTS sb_fund1 (
  Kod INTEGER PRIMARY KEY AUTOINCREMENT,
  Marka TEXT, DlinaSt REAL, DiamSt REAL, DlinaPl REAL, ShirPl REAL, VusPl REAL
);

------------------------------------------------------------------------------
-- Coefficient tables (a row is unique by its arguments)
------------------------------------------------------------------------------

CREATE TABLE IF NOT EXISTS Kivz (
  Razm TEXT NOT NULL,
  N INTEGER NOT NULL,
  Otnosh REAL NOT NULL,
  KI REAL
);
CREATE UNIQUE INDEX IF NOT EXISTS KIVZTableIndex1 ON Kivz (Razm, N, Otnosh);
CREATE INDEX IF NOT EXISTS Kivz_iOtnosh ON Kivz (Razm COLLATE NOCASE, Otnosh);

CREATE TABLE IF NOT EXISTS KIGZ (
  Razm TEXT NOT NULL,
  N INTEGER NOT NULL,
  Otnosh REAL NOT NULL,
  KI REAL
);
CREATE UNIQUE INDEX IF NOT EXISTS KIGZ_key ON KIGZ (Razm, N, Otnosh);
CREATE INDEX IF NOT EXISTS KIGZ_iOtnosh ON KIGZ (Razm COLLATE NOCASE, Otnosh);

CREATE TABLE IF NOT EXISTS Kipp (
  Dlina REAL NOT NULL, N INTEGER NOT NULL, Ras REAL NOT NULL, KI REAL NOT NULL
);
CREATE UNIQUE INDEX IF NOT EXISTS Kipp_key ON Kipp (Dlina, N, Ras);

CREATE TABLE IF NOT EXISTS Kiluch (N INTEGER, Dlina REAL, KI REAL);
CREATE UNIQUE INDEX IF NOT EXISTS Kiluch_key ON Kiluch (N, Dlina);

CREATE TABLE IF NOT EXISTS Kiluch1 (N INTEGER, Diam REAL, Dlina REAL, KI REAL);
CREATE UNIQUE INDEX IF NOT EXISTS Kiluch1_key ON Kiluch1 (N, Diam, Dlina);

CREATE TABLE IF NOT EXISTS kifund (Schema REAL, KI REAL);
CREATE UNIQUE INDEX IF NOT EXISTS kifund_key ON kifund (Schema);

CREATE TABLE IF NOT EXISTS ki_vesk (
  P1_P2 REAL NOT NULL, M REAL NOT NULL, A_B REAL, H_Lv REAL NOT NULL, S_Lv REAL NOT NULL,
  KI REAL
);
CREATE UNIQUE INDEX IF NOT EXISTS ki_vesk_key ON ki_vesk (P1_P2, M, A_B, H_Lv, S_Lv);

CREATE TABLE IF NOT EXISTS ki_plast (Orient TEXT, N INTEGER, S_A REAL, KI REAL);
CREATE UNIQUE INDEX IF NOT EXISTS ki_plast_key ON ki_plast (Orient, N, S_A);

CREATE TABLE IF NOT EXISTS nakl_elek (N INTEGER, An REAL);
CREATE UNIQUE INDEX IF NOT EXISTS nakl_elek_key ON nakl_elek (N);

CREATE TABLE IF NOT EXISTS vz2land (
  D REAL NOT NULL, L REAL NOT NULL, H1 REAL NOT NULL, P1_P2 REAL NOT NULL, A REAL
);
CREATE UNIQUE INDEX IF NOT EXISTS vz2land_key ON vz2land (D, L, H1, P1_P2);

CREATE TABLE IF NOT EXISTS gz2land (
  L REAL NOT NULL, H1 REAL NOT NULL, P1_P2 REAL NOT NULL, T REAL NOT NULL, A REAL
);
CREATE UNIQUE INDEX IF NOT EXISTS gz2land_key ON gz2land (L, H1, P1_P2, T);

CREATE TABLE IF NOT EXISTS gz2_1land (
  L REAL NOT NULL, P1_P2 REAL NOT NULL, H REAL NOT NULL, T REAL NOT NULL, Pe_P2 REAL
);
CREATE UNIQUE INDEX IF NOT EXISTS gz2_1land_key ON gz2_1land (L, P1_P2, H, T);

CREATE TABLE IF NOT EXISTS vert_2land (P1_P2 REAL, H_Lv REAL, Pe_P2 REAL);
CREATE UNIQUE INDEX IF NOT EXISTS vert_2land_key ON vert_2land (P1_P2, H_Lv);

CREATE TABLE IF NOT EXISTS LuchVert_PeP2 (P1_P2 REAL, H_t_Lv REAL, Pe_P2 REAL);
CREATE UNIQUE INDEX IF NOT EXISTS LuchVert_PeP2_key ON LuchVert_PeP2 (P1_P2, H_t_Lv);

CREATE TABLE IF NOT EXISTS Luch_A (D_L REAL, N INTEGER, A REAL);
CREATE UNIQUE INDEX IF NOT EXISTS Luch_A_key ON Luch_A (D_L, N);

CREATE TABLE IF NOT EXISTS LuchVert_B (Lv_N_L REAL, A_Lv REAL, B REAL);
CREATE UNIQUE INDEX IF NOT EXISTS LuchVert_B_key ON LuchVert_B (Lv_N_L, A_Lv);

CREATE TABLE IF NOT EXISTS vert_2land1 (P1_P2 REAL, H_T_Lv REAL, Pe_P2 REAL);
CREATE UNIQUE INDEX IF NOT EXISTS vert_2land1_key ON vert_2land1 (P1_P2, H_T_Lv);

CREATE TABLE IF NOT EXISTS gor_2land1 (P1_P2 REAL, H_T_Lv REAL, Pe_P2 REAL);
CREATE UNIQUE INDEX IF NOT EXISTS gor_2land1_key ON gor_2land1 (P1_P2, H_T_Lv);

CREATE TABLE IF NOT EXISTS gor_setka (P1_P2 REAL, L_S REAL, H_T_S REAL, Pe_P2 REAL);
CREATE UNIQUE INDEX IF NOT EXISTS gor_setka_key ON gor_setka (P1_P2, L_S, H_T_S);

CREATE TABLE IF NOT EXISTS HorSetVert (P1_P2 REAL, A_Lv REAL, H_T_Lv REAL, Pe_P2 REAL);
CREATE UNIQUE INDEX IF NOT EXISTS HorSetVert_key ON HorSetVert (P1_P2, A_Lv, H_T_Lv);

CREATE TABLE IF NOT EXISTS HorSetVert1 (P1_P2 REAL, A_Lv REAL, H_T_Lv REAL, Pe_P2 REAL);
CREATE UNIQUE INDEX IF NOT EXISTS HorSetVert1_key ON HorSetVert1 (P1_P2, A_Lv, H_T_Lv);

CREATE TABLE IF NOT EXISTS gorset1_A (D_S REAL, M INTEGER, A REAL);
CREATE UNIQUE INDEX IF NOT EXISTS gorset1_A_key ON gorset1_A (D_S, M);

CREATE TABLE IF NOT EXISTS gorset1_dH (T_S REAL, M INTEGER, DH REAL);
CREATE UNIQUE INDEX IF NOT EXISTS gorset1_dH_key ON gorset1_dH (T_S, M);

CREATE TABLE IF NOT EXISTS gorset1_Pe (P1_P2 REAL, M INTEGER, H_T_S REAL, Pe_P2 REAL);
CREATE UNIQUE INDEX IF NOT EXISTS gorset1_Pe_key ON gorset1_Pe (P1_P2, M, H_T_S);

CREATE TABLE IF NOT EXISTS vertset1_d (Lv_S REAL, A_Lv REAL, M INTEGER, D REAL);
CREATE UNIQUE INDEX IF NOT EXISTS vertset1_d_key ON vertset1_d (Lv_S, A_Lv, M);

CREATE TABLE IF NOT EXISTS vertset1_dH (T_S REAL, A_Lv REAL, DH REAL);
CREATE UNIQUE INDEX IF NOT EXISTS vertset1_dH_key ON vertset1_dH (T_S, A_Lv);

CREATE TABLE IF NOT EXISTS vertset1_Pe (P1_P2 REAL, A_Lv REAL, H_T_Lv REAL, Pe_P2 REAL);
CREATE UNIQUE INDEX IF NOT EXISTS vertset1_Pe_key ON vertset1_Pe (P1_P2, A_Lv, H_T_Lv);

CREATE TABLE IF NOT EXISTS m (N INTEGER, Otn REAL, M REAL);
CREATE UNIQUE INDEX IF NOT EXISTS m_key ON m (N, Otn);

CREATE TABLE IF NOT EXISTS k1 (H_S REAL, E REAL, K REAL);
CREATE UNIQUE INDEX IF NOT EXISTS k1_key ON k1 (H_S, E);

CREATE TABLE IF NOT EXISTS k2 (H_S REAL, E REAL, K REAL);
CREATE UNIQUE INDEX IF NOT EXISTS k2_key ON k2 (H_S, E);

CREATE TABLE IF NOT EXISTS Psr (H_L REAL, D_L REAL, Psr REAL);
CREATE UNIQUE INDEX IF NOT EXISTS Psr_key ON Psr (H_L, D_L);

CREATE TABLE IF NOT EXISTS fund1_land2 (C_Lv REAL, R1 REAL);
CREATE UNIQUE INDEX IF NOT EXISTS fund1_land2_key ON fund1_land2 (C_Lv);

CREATE TABLE IF NOT EXISTS fund4_land2 (A_Lv REAL, C_Lv REAL, R1 REAL);
CREATE UNIQUE INDEX IF NOT EXISTS fund4_land2_key ON fund4_land2 (A_Lv, C_Lv);

CREATE TABLE IF NOT EXISTS fund4gr_land2 (A2_Lv REAL, A2_A1 REAL, C_Lv REAL, R1 REAL);
CREATE UNIQUE INDEX IF NOT EXISTS fund4gr_land2_key ON fund4gr_land2 (A2_Lv, A2_A1, C_Lv);

CREATE TABLE IF NOT EXISTS KoefK_a3_a2_a1 (A3_A2 REAL, A2_A1 REAL, K REAL);
CREATE UNIQUE INDEX IF NOT EXISTS KoefK_a3_a2_a1_key ON KoefK_a3_a2_a1 (A3_A2, A2_A1);

CREATE TABLE IF NOT EXISTS Koef_M (P1_P2 REAL, M REAL);
CREATE UNIQUE INDEX IF NOT EXISTS Koef_M_key ON Koef_M (P1_P2);

CREATE TABLE IF NOT EXISTS Koef_D (H REAL, D REAL);
CREATE UNIQUE INDEX IF NOT EXISTS Koef_D_key ON Koef_D (H);

-- The exponential integral: X is the (negative) argument, Ei the value Ei(X).
CREATE TABLE IF NOT EXISTS ei (X REAL, Ei REAL);
CREATE UNIQUE INDEX IF NOT EXISTS siX ON ei (X);

CREATE TABLE IF NOT EXISTS ugl_zaz0 (
  Kod INTEGER PRIMARY KEY AUTOINCREMENT,
  Tip TEXT
);
CREATE TABLE IF NOT EXISTS ugl_zaz1 (
  Kod INTEGER PRIMARY KEY AUTOINCREMENT,
  Kod0 INTEGER,
  L REAL,
  Ki REAL,
  Kf REAL
);
CREATE UNIQUE INDEX IF NOT EXISTS ugl_zaz1_key ON ugl_zaz1 (Kod0, L);

CREATE TABLE IF NOT EXISTS Z05 (L REAL, Rp REAL, Zo REAL);
CREATE UNIQUE INDEX IF NOT EXISTS Z05_key ON Z05 (L, Rp);
CREATE TABLE IF NOT EXISTS Z075 (L REAL, Rp REAL, Zo REAL);
CREATE UNIQUE INDEX IF NOT EXISTS Z075_key ON Z075 (L, Rp);
CREATE TABLE IF NOT EXISTS Z15 (L REAL, Rp REAL, Zo REAL);
CREATE UNIQUE INDEX IF NOT EXISTS Z15_key ON Z15 (L, Rp);

------------------------------------------------------------------------------
-- Norm tables (details of sRdopVar: Kod0 = source's Kod)
------------------------------------------------------------------------------

CREATE TABLE IF NOT EXISTS sRdopVar (
  Kod INTEGER PRIMARY KEY AUTOINCREMENT,
  VarName TEXT
);

CREATE TABLE IF NOT EXISTS after1_ezn (
  Kod INTEGER PRIMARY KEY AUTOINCREMENT,
  Kod0 INTEGER, Pmin REAL, Pmax REAL, R REAL, K REAL, Prim TEXT
);
CREATE TABLE IF NOT EXISTS after1_in (
  Kod INTEGER PRIMARY KEY AUTOINCREMENT,
  Kod0 INTEGER, Pmin REAL, Pmax REAL, R REAL, K REAL, P INTEGER, Prim TEXT
);
CREATE TABLE IF NOT EXISTS befaf1_in (
  Kod INTEGER PRIMARY KEY AUTOINCREMENT,
  Kod0 INTEGER, Pmin REAL, Pmax REAL, R REAL, K REAL, P INTEGER, Prim TEXT
);
CREATE TABLE IF NOT EXISTS before1_zn (
  Kod INTEGER PRIMARY KEY AUTOINCREMENT,
  Kod0 INTEGER, Pmin REAL, Pmax REAL, Ulin TEXT, R REAL, K REAL, Prim TEXT
);
CREATE TABLE IF NOT EXISTS p_bef1_zn (
  Kod INTEGER PRIMARY KEY AUTOINCREMENT,
  Kod0 INTEGER, Pmin REAL, Pmax REAL, Ulin TEXT, R1 REAL, K1 REAL, R REAL, K REAL,
  Prim TEXT
);
CREATE TABLE IF NOT EXISTS bef1_in (
  Kod INTEGER PRIMARY KEY AUTOINCREMENT,
  Kod0 INTEGER, Pmin REAL, Pmax REAL, Smin REAL, Smax REAL, R REAL, K REAL, Prim TEXT
);
CREATE TABLE IF NOT EXISTS op_VL0 (
  Kod INTEGER PRIMARY KEY AUTOINCREMENT,
  Kod0 INTEGER, Name TEXT
);
CREATE TABLE IF NOT EXISTS op_VL1 (
  Kod INTEGER PRIMARY KEY AUTOINCREMENT,
  Kod0 INTEGER, Pmin REAL, Pmax REAL, R REAL, R0 REAL, K REAL, Prim TEXT
);
CREATE INDEX IF NOT EXISTS after1_ezn_Kod0 ON after1_ezn (Kod0);
CREATE INDEX IF NOT EXISTS after1_in_Kod0 ON after1_in (Kod0);
CREATE INDEX IF NOT EXISTS befaf1_in_Kod0 ON befaf1_in (Kod0);
CREATE INDEX IF NOT EXISTS before1_zn_Kod0 ON before1_zn (Kod0);
CREATE INDEX IF NOT EXISTS p_bef1_zn_Kod0 ON p_bef1_zn (Kod0);
CREATE INDEX IF NOT EXISTS bef1_in_Kod0 ON bef1_in (Kod0);
CREATE INDEX IF NOT EXISTS op_VL0_Kod0 ON op_VL0 (Kod0);
CREATE INDEX IF NOT EXISTS op_VL1_Kod0 ON op_VL1 (Kod0);

-- Allowed touch voltage by the duration of exposure.
CREATE TABLE IF NOT EXISTS Upr_dop (Tv REAL, Upr_dop REAL);
CREATE TABLE IF NOT EXISTS Upr_dop1 (Tv REAL, Upr_dop REAL);

------------------------------------------------------------------------------
-- Program settings and potential-map levels
------------------------------------------------------------------------------

CREATE TABLE IF NOT EXISTS params (
  Grunt TEXT,
  PK REAL,
  ConstructV TEXT,
  RazmerV TEXT,
  ConstructG TEXT,
  RazmerG TEXT,
  SourceRdop TEXT,
  KorGrunt INTEGER,
  Raion TEXT,
  TipEU TEXT,
  Iz REAL,
  Ulin TEXT,
  S REAL,
  P REAL,
  Rsu REAL,
  Rdop REAL,
  Rtreb REAL,
  KrugMinDiam REAL,
  KvadMinStor REAL,
  PolosMinTol REAL,
  PolosMinSech REAL,
  UgolMinTol REAL,
  UgolMinSech REAL,
  TrubMinTol REAL,
  TrubMinDiam REAL,
  Grunt_2sloy_Verh TEXT, PK_2sloy_Verh REAL,
  Grunt_2sloy_Niz TEXT, PK_2sloy_Niz REAL,
  Grunt_Nap_Main TEXT, PK_Nap_Main REAL,
  Grunt_Nap_Nap TEXT, PK_Nap_Nap REAL,
  Grunt_Nas_Main TEXT, PK_Nas_Main REAL,
  Grunt_Nas_Nas TEXT, PK_Nas_Nas REAL,
  Grunt_NSloy_Nap TEXT, PK_NSloy_Nap REAL,
  SinhrUdel INTEGER,
  SinhrSloy INTEGER,
  SinhrNap INTEGER,
  SinhrNas INTEGER,
  SinhrNSloyNap INTEGER,
  SinhrNSloy2Sloy INTEGER,
  SinhrNSloy2SloyGrunt INTEGER,
  SinhrNSloy2SloyZazem INTEGER,
  Kor_1Sloy_Nap INTEGER,
  Kor_1Sloy_Nas INTEGER,
  Kor_NSloy_Nap INTEGER,
  StKrugCuMinDiam REAL,
  StKrugNzhMinDiam REAL,
  StKrugZnMinDiam REAL,
  StPolosZnMinTol REAL,
  StPolosZnMinSech REAL,
  CuKrugMinDiam REAL,
  CuPolosMinTol REAL,
  CuPolosMinSech REAL,
  KHrasVert REAL,
  HrasMaxVertSet INTEGER,
  DecRoFormulaVert INTEGER,
  IncRoFormulaVert INTEGER,
  KHrasGor REAL,
  KHrasGorHakel REAL,
  HrasMaxGor REAL,
  HrasMaxGorLuch REAL,
  HrasMaxGorSet REAL,
  DecRoFormulaGor INTEGER,
  IncRoFormulaGor INTEGER,
  GraphicDiamVertMin INTEGER,
  GraphicDiamNapMin INTEGER,
  Graphic_dLa_Def REAL,
  Graphic_Da_Def REAL,
  GraphicGruntRoUdel INTEGER,
  GraphicGorZazDlinaMax INTEGER,
  GraphicGorLuchDlinaMax INTEGER,
  GraphicLuchInColor INTEGER,
  GraphicLuchColor1 INTEGER, GraphicLuchColor2 INTEGER, GraphicLuchColor3 INTEGER,
  GraphicLuchColor4 INTEGER, GraphicLuchColor5 INTEGER, GraphicLuchColor6 INTEGER,
  GraphicLuchColor7 INTEGER, GraphicLuchColor8 INTEGER, GraphicLuchColor9 INTEGER,
  GraphicLuchColor10 INTEGER, GraphicLuchColor11 INTEGER, GraphicLuchColor12 INTEGER,
  GraphicModelColor1 INTEGER,
  GraphicModelColor2 INTEGER,
  GraphicGruntRoUdelV_or_G INTEGER,
  MinNvManyRyad INTEGER,
  SelectKIManyRyad TEXT,
  Grunt_Elektrolit_Nap TEXT, PK_Elektrolit_Nap REAL,
  AllowTwoRyad INTEGER,
  PlanFontName TEXT, PlanFontSize INTEGER,
  KrivFontName TEXT, KrivFontSize INTEGER,
  KartaFontName TEXT, KartaFontSize INTEGER
);

CREATE TABLE IF NOT EXISTS u_color (
  Kod INTEGER PRIMARY KEY AUTOINCREMENT,
  MinU REAL,
  MaxU REAL,
  UColor INTEGER
);

------------------------------------------------------------------------------
-- Saved calculations
------------------------------------------------------------------------------

CREATE TABLE IF NOT EXISTS hist1 (
  Kod INTEGER PRIMARY KEY AUTOINCREMENT,
  KodTip INTEGER,
  Name TEXT,
  Grunt TEXT,
  P REAL,
  KP REAL,
  Construct TEXT,
  Construct1 TEXT,
  D1 REAL,
  T REAL,
  L REAL,
  D2 REAL,
  A REAL,
  B REAL,
  Gor REAL,
  Vert REAL,
  N REAL,
  Schema REAL,
  Razmer TEXT,
  Razmer1 TEXT,
  S REAL,
  R REAL,
  Grunt1 TEXT,
  P1 REAL,
  KP1 REAL,
  A_B REAL
);
CREATE INDEX IF NOT EXISTS hist1_KodTip ON hist1 (KodTip);

CREATE TABLE IF NOT EXISTS DGlubNap0 (
  Kod INTEGER PRIMARY KEY AUTOINCREMENT,
  Tip INTEGER,
  Name TEXT,
  Grunt_nap TEXT,
  Ro0_nap REAL,
  Kp_nap REAL,
  Kp_nap1 REAL,
  Construct TEXT,
  Razmer TEXT,
  Construct1 TEXT,
  Razmer1 TEXT,
  L REAL,
  T REAL,
  Da REAL,
  A REAL,
  B REAL,
  Razm TEXT,
  S REAL,
  Nv INTEGER,
  DL_v REAL,
  Da_v REAL,
  DL_g REAL,
  Da_g REAL,
  BtnNum INTEGER,
  BtnNum1 INTEGER,
  ModelNto2 INTEGER,
  AutoScoreNv INTEGER,
  R REAL
);
CREATE INDEX IF NOT EXISTS DGlubNap0_Tip ON DGlubNap0 (Tip);

CREATE TABLE IF NOT EXISTS DGlubNap1 (
  Kod INTEGER PRIMARY KEY AUTOINCREMENT,
  Kod0 INTEGER, Grunt TEXT, Ro0 REAL, Kp REAL, Ro REAL, Hi REAL, Li REAL, RoLink TEXT
);
CREATE INDEX IF NOT EXISTS DGlubNap1_Kod0 ON DGlubNap1 (Kod0);
CREATE TABLE IF NOT EXISTS DGlubNap2 (
  Kod INTEGER PRIMARY KEY AUTOINCREMENT,
  Kod0 INTEGER, Grunt TEXT, Ro0 REAL, Kp REAL, Ro REAL, Hi REAL, Li REAL, RoLink TEXT
);
CREATE INDEX IF NOT EXISTS DGlubNap2_Kod0 ON DGlubNap2 (Kod0);

CREATE TABLE IF NOT EXISTS histmk0 (
  Kod INTEGER PRIMARY KEY AUTOINCREMENT,
  Name TEXT,
  A REAL, B REAL, S REAL, Pe REAL, P1 REAL, Pb REAL, L REAL, Db REAL, Dbb REAL,
  Nb INTEGER, Nf INTEGER,
  R REAL
);
CREATE TABLE IF NOT EXISTS histmk1 (
  Kod INTEGER PRIMARY KEY AUTOINCREMENT,
  Kod0 INTEGER, Xi REAL, Yi REAL, Zi REAL
);
CREATE INDEX IF NOT EXISTS histmk1_Kod0 ON histmk1 (Kod0);

-- Saved standard devices in homogeneous soil (owned by the standard-device history dialog).
CREATE TABLE IF NOT EXISTS history (
  Kod INTEGER PRIMARY KEY AUTOINCREMENT,
  Name TEXT NOT NULL,
  PKV REAL NOT NULL,
  RoV REAL NOT NULL,
  DlinaV REAL NOT NULL,
  GlubV REAL NOT NULL,
  Razm TEXT NOT NULL,
  RasSt REAL NOT NULL,
  NV INTEGER NOT NULL,
  PKG REAL NOT NULL,
  RoG REAL NOT NULL,
  RazmerV TEXT,
  RazmerG TEXT,
  BtnDownV INTEGER,
  BtnDownG INTEGER,
  R REAL,
  SechV TEXT NOT NULL,
  GruntV TEXT NOT NULL,
  SechG TEXT NOT NULL,
  GruntG TEXT NOT NULL,
  A INTEGER,
  B INTEGER
);

------------------------------------------------------------------------------
-- Fitting ranges and saved fitting sets
------------------------------------------------------------------------------

CREATE TABLE IF NOT EXISTS parpod0 (
  Kod INTEGER PRIMARY KEY AUTOINCREMENT,
  KodTip INTEGER
);
CREATE TABLE IF NOT EXISTS sparpod1 (
  Kod INTEGER PRIMARY KEY AUTOINCREMENT,
  Kod0 INTEGER, Param TEXT, Shag REAL
);
CREATE TABLE IF NOT EXISTS iparpod1 (
  Kod INTEGER PRIMARY KEY AUTOINCREMENT,
  Kod0 INTEGER, Param TEXT, BValue INTEGER, EValue INTEGER, Shag INTEGER
);
CREATE TABLE IF NOT EXISTS rparpod1 (
  Kod INTEGER PRIMARY KEY AUTOINCREMENT,
  Kod0 INTEGER, Param TEXT, BValue REAL, EValue REAL, Shag REAL
);
CREATE INDEX IF NOT EXISTS sparpod1_Kod0 ON sparpod1 (Kod0);
CREATE INDEX IF NOT EXISTS iparpod1_Kod0 ON iparpod1 (Kod0);
CREATE INDEX IF NOT EXISTS rparpod1_Kod0 ON rparpod1 (Kod0);

CREATE TABLE IF NOT EXISTS podbor0 (
  Kod INTEGER PRIMARY KEY AUTOINCREMENT,
  Name TEXT,
  R REAL
);
CREATE TABLE IF NOT EXISTS podbor1 (
  Kod INTEGER PRIMARY KEY AUTOINCREMENT,
  Kod0 INTEGER,
  Param TEXT,
  BValue REAL,
  EValue REAL,
  Shag REAL
);
CREATE INDEX IF NOT EXISTS Kod0 ON podbor1 (Kod0);

------------------------------------------------------------------------------
-- Methods reference
------------------------------------------------------------------------------

CREATE TABLE IF NOT EXISTS prim (
  Kod INTEGER PRIMARY KEY AUTOINCREMENT,
  MenuName TEXT,
  FileName TEXT,
  Prim TEXT
);
CREATE TABLE IF NOT EXISTS prim1 (
  Kod INTEGER PRIMARY KEY AUTOINCREMENT,
  Kod0 INTEGER,
  BookName TEXT
);
CREATE INDEX IF NOT EXISTS prim1_Kod0 ON prim1 (Kod0);

------------------------------------------------------------------------------
-- Projects of the grounding device constructor
------------------------------------------------------------------------------

CREATE TABLE IF NOT EXISTS project (
  Kod INTEGER PRIMARY KEY AUTOINCREMENT,
  Name TEXT,
  ProjDate TEXT,
  ProjTime TEXT,
  ProjMemo TEXT,
  PlanScale INTEGER,
  PlanDlina REAL,
  PlanShir REAL,
  PlanShagGrid REAL,
  PlanLabelGrid INTEGER,
  PlanShagPriv REAL,
  PlanFontName TEXT,
  PlanFontSize INTEGER,
  PlanFontColor INTEGER
);
CREATE TABLE IF NOT EXISTS reg_obj (
  Kod INTEGER PRIMARY KEY AUTOINCREMENT,
  Kod0 INTEGER, ShapeName TEXT, DLeft REAL, DTop REAL, L REAL, S REAL
);
CREATE TABLE IF NOT EXISTS reg_obj1 (
  Kod INTEGER PRIMARY KEY AUTOINCREMENT,
  Kod0 INTEGER, X REAL, Y REAL
);
CREATE TABLE IF NOT EXISTS object (
  Kod INTEGER PRIMARY KEY AUTOINCREMENT,
  Kod0 INTEGER, Name TEXT, ShapeName TEXT, DLeft REAL, DTop REAL, L REAL, S REAL,
  ObjColor INTEGER, ObjForma TEXT, KodObj INTEGER
);
CREATE TABLE IF NOT EXISTS gor_obj (
  Kod INTEGER PRIMARY KEY AUTOINCREMENT,
  Kod0 INTEGER, ShapeName TEXT, DLeft REAL, DTop REAL, L REAL, Orient TEXT
);
CREATE TABLE IF NOT EXISTS vert_obj (
  Kod INTEGER PRIMARY KEY AUTOINCREMENT,
  Kod0 INTEGER, ShapeName TEXT, DLeft REAL, DTop REAL, L REAL
);
CREATE TABLE IF NOT EXISTS ograda_obj (
  Kod INTEGER PRIMARY KEY AUTOINCREMENT,
  Kod0 INTEGER, ShapeName TEXT, DLeft REAL, DTop REAL, L REAL, Orient TEXT
);
CREATE INDEX IF NOT EXISTS reg_obj_Kod0 ON reg_obj (Kod0);
CREATE INDEX IF NOT EXISTS reg_obj1_Kod0 ON reg_obj1 (Kod0);
CREATE INDEX IF NOT EXISTS object_Kod0 ON object (Kod0);
CREATE INDEX IF NOT EXISTS gor_obj_Kod0 ON gor_obj (Kod0);
CREATE INDEX IF NOT EXISTS vert_obj_Kod0 ON vert_obj (Kod0);
CREATE INDEX IF NOT EXISTS ograda_obj_Kod0 ON ograda_obj (Kod0);

------------------------------------------------------------------------------
-- Projects of the standard-device constructor
------------------------------------------------------------------------------

CREATE TABLE IF NOT EXISTS proj_kont (
  Kod INTEGER PRIMARY KEY AUTOINCREMENT,
  Name TEXT,
  ProjDate TEXT,
  ProjTime TEXT,
  ProjMemo TEXT,
  PlanScale INTEGER,
  PlanDlina REAL,
  PlanShir REAL,
  PlanShagGrid REAL,
  PlanLabelGrid INTEGER,
  PlanShagPriv REAL,
  PlanFontName TEXT,
  PlanFontSize INTEGER,
  PlanFontColor INTEGER,
  TipZU TEXT,
  To_v REAL,
  To_g REAL,
  ConstructV TEXT,
  RazmerV TEXT,
  BtnNumV INTEGER,
  ModelNto2 INTEGER,
  ConstructG TEXT,
  RazmerG TEXT,
  BtnNumG INTEGER,
  UseGruntNap INTEGER,
  Grunt_nap TEXT,
  R0_nap REAL,
  KPV_nap REAL,
  KPG_nap REAL,
  Allow_A_Lv_sr INTEGER
);
CREATE TABLE IF NOT EXISTS reg_kont (
  Kod INTEGER PRIMARY KEY AUTOINCREMENT,
  Kod0 INTEGER, ShapeName TEXT, DLeft REAL, DTop REAL, L REAL, S REAL
);
CREATE TABLE IF NOT EXISTS reg_kont1 (
  Kod INTEGER PRIMARY KEY AUTOINCREMENT,
  Kod0 INTEGER, X REAL, Y REAL
);
CREATE TABLE IF NOT EXISTS obj_kont (
  Kod INTEGER PRIMARY KEY AUTOINCREMENT,
  Kod0 INTEGER, Name TEXT, ShapeName TEXT, DLeft REAL, DTop REAL, L REAL, S REAL,
  ObjColor INTEGER, ObjForma TEXT, KodObj INTEGER
);
CREATE TABLE IF NOT EXISTS gor_kont (
  Kod INTEGER PRIMARY KEY AUTOINCREMENT,
  Kod0 INTEGER, ShapeName TEXT, DLeft REAL, DTop REAL, L REAL, Orient TEXT
);
CREATE TABLE IF NOT EXISTS vert_kont (
  Kod INTEGER PRIMARY KEY AUTOINCREMENT,
  Kod0 INTEGER, ShapeName TEXT, DLeft REAL, DTop REAL, L REAL
);
CREATE TABLE IF NOT EXISTS ograd_kont (
  Kod INTEGER PRIMARY KEY AUTOINCREMENT,
  Kod0 INTEGER, ShapeName TEXT, DLeft REAL, DTop REAL, L REAL, Orient TEXT
);
CREATE TABLE IF NOT EXISTS land_kont (
  Kod INTEGER PRIMARY KEY AUTOINCREMENT,
  Kod0 INTEGER,
  Grunt TEXT,
  Ro0 REAL,
  KPV REAL,
  RoV REAL,
  KPG REAL,
  RoG REAL,
  H REAL,
  RoLink TEXT
);
CREATE INDEX IF NOT EXISTS reg_kont_Kod0 ON reg_kont (Kod0);
CREATE INDEX IF NOT EXISTS reg_kont1_Kod0 ON reg_kont1 (Kod0);
CREATE INDEX IF NOT EXISTS obj_kont_Kod0 ON obj_kont (Kod0);
CREATE INDEX IF NOT EXISTS gor_kont_Kod0 ON gor_kont (Kod0);
CREATE INDEX IF NOT EXISTS vert_kont_Kod0 ON vert_kont (Kod0);
CREATE INDEX IF NOT EXISTS ograd_kont_Kod0 ON ograd_kont (Kod0);
CREATE INDEX IF NOT EXISTS land_kont_Kod0 ON land_kont (Kod0);
