-- The Filters table, in the main database and in every Filters_Data.mdb. Whole rows are copied
-- between databases field by field, by position, so every database holds these eleven columns in
-- this order. ID is the row's whole-number key; every other column holds text and is compared as
-- text ("1", "0", tags "1" to "69").
CREATE TABLE Filters (
    ID INTEGER PRIMARY KEY,
    Checked TEXT,
    Condition_Caption TEXT,
    Condition_Name TEXT,
    Condition_Type TEXT,
    Condition_Tag TEXT,
    Condition TEXT,
    Condition_Memo TEXT,
    IncludePos TEXT,
    HoldRemove TEXT,
    Spare TEXT
);
