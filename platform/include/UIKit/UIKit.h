// Simulated UIKit: only the classes the system uses.
#pragma once
#import <Foundation/Foundation.h>
#import <UIKit/UIResponder.h>
#import <UIKit/UIViewController.h>
#import <UIKit/UIWindow.h>
#import <UIKit/UIApplication.h>
#import <UIKit/UILocalNotification.h>
#import <UIKit/UIUserNotificationSettings.h>
#import <UIKit/UIDevice.h>
#import <UIKit/UIScreen.h>
