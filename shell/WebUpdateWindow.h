#pragma once

// The web update window as the shell starts it (the online services implement it).
class WebUpdateWindow {
public:
    virtual ~WebUpdateWindow() = default;

    // Runs the whole web update modally; also the first download when the base database is missing.
    virtual void start() = 0;
};
