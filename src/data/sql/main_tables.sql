-- Tables of the main database (Numbrella_data.mdb) other than Filters, fields in the order the
-- program addresses them by position.
CREATE TABLE lottery (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    LotteryName TEXT
);
