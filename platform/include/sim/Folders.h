// Scripting interface of the simulated app sandbox: where the Documents folder and the app bundle
// are, and the "excluded from backup" marks set through -[NSURL setResourceValue:forKey:error:].
#pragma once
#include <string>

namespace sim {

// What NSSearchPathForDirectoriesInDomains(NSDocumentDirectory, NSUserDomainMask, ...) answers.
void setDocumentsFolder(const std::string& path);
// What -[NSBundle bundlePath] answers for the main bundle.
void setBundleFolder(const std::string& path);
std::string documentsFolder();  // the folder set, or "" when the platform's own answer is used
std::string bundleFolder();     // the folder set, or ""
void resetFolders();            // both answered by the platform again

// Whether the item at path carries the mark (paths compare after removing "." and repeated or
// trailing "/"); every mark set or cleared is also recorded in CallRecorder.
bool isExcludedFromBackup(const std::string& path);
void clearBackupMarks();        // forgets every mark

}  // namespace sim
