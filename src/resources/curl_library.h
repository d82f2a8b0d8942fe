#pragma once

#include <curl/curl.h>

namespace tavimor {

// The calls that the game makes of libcurl. The library, with the thirty others that it brings, is opened by the first
// transfer rather than with the game, whose start they would otherwise slow down by a tenth.
struct CurlLibrary {
    decltype(&curl_easy_init) easy_init;
    decltype(&curl_easy_setopt) easy_setopt;
    decltype(&curl_easy_perform) easy_perform;
    decltype(&curl_easy_getinfo) easy_getinfo;
    decltype(&curl_easy_strerror) easy_strerror;
    decltype(&curl_easy_cleanup) easy_cleanup;
    decltype(&curl_slist_append) slist_append;
    decltype(&curl_slist_free_all) slist_free_all;

    // Opened and set up once, from any thread; null, after a line in the log, where libcurl cannot be used.
    static const CurlLibrary* Open();
};

}  // namespace tavimor
