-- The Filters table, in the main database and in every Filters_Data.mdb.
CREATE TABLE Filters (ID INTEGER);
