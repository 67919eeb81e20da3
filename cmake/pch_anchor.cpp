// The source that builds the client's precompiled header; nothing links it.
