#pragma once

#include <string>
#include <vector>

#include "core/results/ResultsStore.h"

// Where the results go, as the user names it: nothing for the store of the
// test folder (Results.sqlite beside the tests), or the address of a
// PostgreSQL database ("postgresql://user:password@host:port/database", or
// "postgres://..."), which the servers of several rooms may share. Both hold
// the same schema, read and written by the same queries.

// Opens the store at location. An empty location opens testFolder's store as
// OpenResultsStore does (with its notices); an address connects to that
// database and brings its schema up to date, and Path is the address without
// its password. Throws TIoError for any other location (naming only its
// scheme, which a mistyped address keeps its password out of) and when the
// store cannot be opened.
TOpenedStore OpenStoreAt(const std::string& location, const std::string& testFolder,
                         const std::string& userDataFolder = ResultsLocation::UserDataFolder());

// The files of the results store of the folder holding path (the store and
// its -wal and -shm files, wherever the store is kept), whether they exist yet
// or not: what no output of a command or a window may replace.
std::vector<std::string> StoreFilesBeside(
    const std::string& path, const std::string& userDataFolder = ResultsLocation::UserDataFolder());
