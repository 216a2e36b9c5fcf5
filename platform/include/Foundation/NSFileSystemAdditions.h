// Foundation pieces of the iOS app sandbox that GNUstep Base lacks or answers from the user's
// home: the app's Documents folder comes from the simulated sandbox (sim/Folders.h), and file
// URLs take the "excluded from backup" resource value.
#pragma once
#import <Foundation/NSPathUtilities.h>
#import <Foundation/NSURL.h>

// The simulated sandbox answers NSDocumentDirectory in the user domain; every other folder is
// GNUstep's answer.
GS_EXPORT NSArray* SimSearchPathForDirectoriesInDomains(NSSearchPathDirectory directory,
                                                        NSSearchPathDomainMask domains, BOOL expandTilde);
#define NSSearchPathForDirectoriesInDomains SimSearchPathForDirectoriesInDomains

@interface NSURL (ResourceValues)
// Only NSURLIsExcludedFromBackupKey on a file URL of an existing item is kept (sim/Folders.h reads
// it back); anything else answers NO with an error.
- (BOOL)setResourceValue:(id)value forKey:(NSString*)key error:(NSError**)error;
@end
