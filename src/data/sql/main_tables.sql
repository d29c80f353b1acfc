-- Tables of the main database (Numbrella_data.mdb) other than Filters. The program reads and writes
-- their fields by position, so the column order below is part of the file format. None of the
-- tables declares a key of its own: rows come back from "select * from" in the order they were
-- written, which the result tables rely on (drawings oldest first).

-- The known lotteries. The first seven columns are written by position when a lottery is created;
-- Des (caption of the bonus ball) and PB_Max (highest bonus number) are read by name.
CREATE TABLE lottery (
    Groups TEXT,
    Country_State TEXT,
    Lottery_Name TEXT UNIQUE,
    "From" INTEGER,
    Match INTEGER,
    Bouns INTEGER,
    Lottery_File TEXT,
    Des TEXT,
    PB_Max INTEGER
);

-- The page of tickets on view: running number, the numbers as two-digit texts, the tag (" " or "x").
CREATE TABLE Tickets (
    ID TEXT,
    Tickets TEXT,
    Tag TEXT
);

-- The report of the last filtering run: one row per filter, a separator row and four total rows.
CREATE TABLE FilterReport (
    Item_No TEXT,
    Item_Name TEXT,
    Item_Value TEXT
);

-- A value distribution: one row per distinct value with its count and share, then summary rows.
CREATE TABLE tmp (
    Value TEXT,
    Frequency TEXT,
    Percent TEXT
);

-- The drawings of the range analysed in the filters assistant: date key and numbers text.
CREATE TABLE tmpDrawings (
    DrawDate TEXT,
    DrawNumbers TEXT
);

-- The tickets that matched the last winnings check.
CREATE TABLE CheckWinning (
    HitNo TEXT,
    TicketNo TEXT,
    Numbers TEXT,
    Matched TEXT
);

-- The combinations of 1, 2 or 3 numbers counted over the tickets by the last statistics run.
-- RowNo and AppearCount are whole numbers, so "where AppearCount > 0" compares numbers.
CREATE TABLE nsStat (
    RowNo INTEGER,
    Numbers TEXT,
    AppearCount INTEGER,
    Percent TEXT
);

-- Result tables of the statistics window, one per page. Each is filled with one row per drawing of
-- the chosen range: the date key and the numbers text, then the page's values. All fields are text.

-- "Base": twenty-six measures of every drawing.
CREATE TABLE ComprehensiveAnalyze (
    DrawDate TEXT,
    DrawNumbers TEXT,
    Odd TEXT,
    Even TEXT,
    High TEXT,
    Low TEXT,
    Prime TEXT,
    NumberSum TEXT,
    AverageValue TEXT,
    UnitNumberSum TEXT,
    UnitNumberDifferentNumbers TEXT,
    Successive TEXT,
    SuccessiveGroups TEXT,
    OddSuccessive TEXT,
    EvenSuccessive TEXT,
    MinimumNumber TEXT,
    MaximumNumber TEXT,
    FirstLastDistance TEXT,
    MaxDistance TEXT,
    AverageDistance TEXT,
    DifferentDistance TEXT,
    AC TEXT,
    SameLastDrawn TEXT,
    SumValueEvenOdd TEXT,
    UnitNumberGroupCount TEXT,
    DecadeGroupCount TEXT,
    DifferentDecadeCount TEXT,
    SameEndUnitsWithLastDrawn TEXT
);

-- "Drawings Distributing": N1 to N80 hold the number n in column Nn when the drawing has it.
CREATE TABLE DrawingsDistributing (
    DrawDate TEXT,
    DrawNumbers TEXT,
    N1 TEXT, N2 TEXT, N3 TEXT, N4 TEXT, N5 TEXT, N6 TEXT, N7 TEXT, N8 TEXT, N9 TEXT, N10 TEXT,
    N11 TEXT, N12 TEXT, N13 TEXT, N14 TEXT, N15 TEXT, N16 TEXT, N17 TEXT, N18 TEXT, N19 TEXT, N20 TEXT,
    N21 TEXT, N22 TEXT, N23 TEXT, N24 TEXT, N25 TEXT, N26 TEXT, N27 TEXT, N28 TEXT, N29 TEXT, N30 TEXT,
    N31 TEXT, N32 TEXT, N33 TEXT, N34 TEXT, N35 TEXT, N36 TEXT, N37 TEXT, N38 TEXT, N39 TEXT, N40 TEXT,
    N41 TEXT, N42 TEXT, N43 TEXT, N44 TEXT, N45 TEXT, N46 TEXT, N47 TEXT, N48 TEXT, N49 TEXT, N50 TEXT,
    N51 TEXT, N52 TEXT, N53 TEXT, N54 TEXT, N55 TEXT, N56 TEXT, N57 TEXT, N58 TEXT, N59 TEXT, N60 TEXT,
    N61 TEXT, N62 TEXT, N63 TEXT, N64 TEXT, N65 TEXT, N66 TEXT, N67 TEXT, N68 TEXT, N69 TEXT, N70 TEXT,
    N71 TEXT, N72 TEXT, N73 TEXT, N74 TEXT, N75 TEXT, N76 TEXT, N77 TEXT, N78 TEXT, N79 TEXT, N80 TEXT
);

-- "Drawings": Ball1 to Ball15 hold the drawing's numbers at the selected positions, in order.
CREATE TABLE DrawingsNumber (
    DrawDate TEXT,
    DrawNumbers TEXT,
    Ball1 TEXT, Ball2 TEXT, Ball3 TEXT, Ball4 TEXT, Ball5 TEXT, Ball6 TEXT, Ball7 TEXT, Ball8 TEXT,
    Ball9 TEXT, Ball10 TEXT, Ball11 TEXT, Ball12 TEXT, Ball13 TEXT, Ball14 TEXT, Ball15 TEXT
);

-- "Hot-Cold": the hot, cold and warm lists before each drawing and the drawing's count in each;
-- one more row, "Next Drawing", holds the lists for the drawing to come.
CREATE TABLE hotcold (
    DrawDate TEXT,
    DrawNumbers TEXT,
    HotNumbers TEXT,
    ColdNumbers TEXT,
    WarmNumbers TEXT,
    HotCount TEXT,
    ColdCount TEXT,
    WarmCount TEXT
);

-- "Odd-Even".
CREATE TABLE OddEven (
    DrawDate TEXT,
    DrawNumbers TEXT,
    OddNumbers TEXT,
    EvenNumbers TEXT,
    OddCount TEXT,
    EvenCount TEXT,
    OddSum TEXT,
    EvenSum TEXT,
    OddEvenPattern TEXT
);

-- "Low-High".
CREATE TABLE BigSmall (
    DrawDate TEXT,
    DrawNumbers TEXT,
    LowNumbers TEXT,
    HighNumbers TEXT,
    LowCount TEXT,
    HighCount TEXT,
    LowSum TEXT,
    HighSum TEXT,
    LowHighPattern TEXT
);

-- "Successive".
CREATE TABLE BeJoined (
    DrawDate TEXT,
    DrawNumbers TEXT,
    Successive TEXT,
    SuccessiveGroups TEXT,
    OddSuccessive TEXT,
    EvenSuccessive TEXT
);

-- "Sum".
CREATE TABLE SumA (
    DrawDate TEXT,
    DrawNumbers TEXT,
    NumberSum TEXT,
    HighSum TEXT,
    LowSum TEXT,
    OddSum TEXT,
    EvenSum TEXT,
    PrimeSum TEXT,
    UnitNumberSum TEXT,
    RootSum TEXT,
    DigitSum TEXT
);

-- "Distance".
CREATE TABLE Apart (
    DrawDate TEXT,
    DrawNumbers TEXT,
    FirstLastDistance TEXT,
    MaxDistance TEXT,
    AverageDistance TEXT,
    DifferentDistance TEXT
);

-- "Range": Tmp1 to Tmp15 count the drawing's numbers in each run; the page retitles the columns in
-- use and the window hides the columns whose titles still begin with "Tmp".
CREATE TABLE IntervalA (
    DrawDate TEXT,
    DrawNumbers TEXT,
    Tmp1 TEXT, Tmp2 TEXT, Tmp3 TEXT, Tmp4 TEXT, Tmp5 TEXT, Tmp6 TEXT, Tmp7 TEXT, Tmp8 TEXT,
    Tmp9 TEXT, Tmp10 TEXT, Tmp11 TEXT, Tmp12 TEXT, Tmp13 TEXT, Tmp14 TEXT, Tmp15 TEXT
);

-- "AC": the drawing's AC value.
CREATE TABLE ACA (
    DrawDate TEXT,
    DrawNumbers TEXT,
    AC TEXT
);

-- "Divided": the residue counts joined, then one count per remainder 0 to 9.
CREATE TABLE Residue (
    DrawDate TEXT,
    DrawNumbers TEXT,
    ResiduePattern TEXT,
    Residue0 TEXT, Residue1 TEXT, Residue2 TEXT, Residue3 TEXT, Residue4 TEXT,
    Residue5 TEXT, Residue6 TEXT, Residue7 TEXT, Residue8 TEXT, Residue9 TEXT
);

-- "Multiple".
CREATE TABLE Multiple (
    DrawDate TEXT,
    DrawNumbers TEXT,
    MultiplePattern TEXT,
    MultipleOf7 TEXT,
    MultipleOf5 TEXT,
    MultipleOf3 TEXT,
    MultipleOf2 TEXT,
    MultipleOther TEXT
);

-- "Locked Number": filled first with the drawings (date key, numbers text), then refilled with one
-- row per number and its companions by how often they were drawn together. Spare1 to Spare3 are
-- never written and are hidden in the page's grid.
CREATE TABLE AppearCount (
    Number TEXT,
    Never TEXT,
    Once TEXT,
    Twice TEXT,
    ThreeTimes TEXT,
    MoreTimes TEXT,
    Spare1 TEXT,
    Spare2 TEXT,
    Spare3 TEXT
);

-- "Prior Drawings": numbers repeated from each of the four drawings before, and from the last two
-- to five drawings taken together.
CREATE TABLE BeforeDrawings (
    DrawDate TEXT,
    DrawNumbers TEXT,
    Prior1 TEXT,
    Prior2 TEXT,
    Prior3 TEXT,
    Prior4 TEXT,
    PriorUnion2 TEXT,
    PriorUnion3 TEXT,
    PriorUnion4 TEXT,
    PriorUnion5 TEXT
);

-- "Units Number": twenty-six digit measures of every drawing.
CREATE TABLE UnitsNumbers (
    DrawDate TEXT,
    DrawNumbers TEXT,
    Units0Count TEXT, Units1Count TEXT, Units2Count TEXT, Units3Count TEXT, Units4Count TEXT,
    Units5Count TEXT, Units6Count TEXT, Units7Count TEXT, Units8Count TEXT, Units9Count TEXT,
    HighUnitsCount TEXT,
    OddUnitsCount TEXT,
    Lowest4UnitsCount TEXT,
    SuccessivePairedUnitsCount TEXT,
    PairsCountOddAndEvenUnits TEXT,
    InterChangeableUnitsCount TEXT,
    CountFor123Units TEXT,
    EvenUnitsCount TEXT,
    PairsCountEvenUnitsOnly TEXT,
    PairsCountFor123Units TEXT,
    SuccessiveEndUnits TEXT,
    PairsCountOddUnitsOnly TEXT,
    UnitNumberSum TEXT,
    UnitNumberDifferentNumbers TEXT,
    UnitNumberGroupCount TEXT,
    SameEndUnitsWithLastDrawn TEXT
);

-- "Lotto Number Hits ": the page writes a text report instead of rows; its table only carries the
-- common date key and numbers text fields.
CREATE TABLE NumbersHits (
    DrawDate TEXT,
    DrawNumbers TEXT
);
