-- The loads of a project whose filters are stored in the main database: each load writes the id of
-- its set of files here in the same transaction as the filters, so that a start after a kill keeps
-- the project's other files only when its filters went in too. Only the last load's id is kept.
-- Made in the main database by the first load that records itself.
CREATE TABLE IF NOT EXISTS LoadRecords (
    SetId TEXT
);
