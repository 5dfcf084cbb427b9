-- Comm database of the baseball edition ("commbdb.mdb"): the same tables as the football one.
.read commfdb.sql
