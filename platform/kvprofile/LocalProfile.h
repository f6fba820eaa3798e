// The host's local profile: settings per file, section and key, kept in memory for the session.
#pragma once

// The number stored for the key, or `standard` when none is stored (or the text is no whole number).
int AGetLocalProfileNum(const char* section, const char* key, int standard, const char* file);
// Stores the text for the key; the last argument is the host's flags (not used). 0.
int AWriteLocalProfileSetting(const char* section, const char* key, const char* value, const char* file, int flags);

namespace LocalProfile {
// How often AWriteLocalProfileSetting wrote into the file.
int Schreibvorgaenge(const char* file);
// Forgets every setting and count (a new session).
void Leeren();
}  // namespace LocalProfile
